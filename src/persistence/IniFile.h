#pragma once
// A small INI file model for the settings and parameter files.
//
// The whole file is loaded at construction; an absent or non-regular file reads as empty, and
// reading never creates a file. A file that exists but cannot be read whole reads as empty too,
// says so (ReadErrno), and is never written over. Every line the program does not understand (unknown
// sections and keys, comments, blank lines, junk) is kept verbatim and in place, so hand edits
// survive a write. Rules:
// - "[Name]" opens a section; "name=value" inside a section is a key. Names are trimmed of
//   spaces and tabs and matched without regard to ASCII case; values are trimmed when read.
//   Lines starting with ";" or "#" are comments. Lines before the first section hold no keys.
// - A section that appears twice is one section; of duplicate keys the first counts and is the
//   one updated.
// - A new key goes right after the last key line of its section (its first block), a new
//   section at the end of the file, after a blank line.
// - Line ends: "\r\n", "\n" and a lone "\r" each end a line. Every existing line keeps its own
//   (or none on an unterminated last line); new lines take the file's first line end ("\r\n"
//   where that is a lone "\r"), "\n" for a file without one. A line that gets a new line after it
//   is terminated the same way.
// Writes change only the model; Save() writes the whole file at once, atomically.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace virelon {

class IniFile {
public:
    // Loads `path` (see above).
    explicit IniFile(std::string path);
    // A model of `text` for the file at `path`, which is not read.
    static IniFile FromText(std::string path, std::string_view text);

    const std::string& Path() const { return path_; }
    // Whether something is at Path(); false for a model made from text.
    bool Exists() const { return exists_; }
    // 0, or the system's error number when the file exists but could not be read whole.
    int ReadErrno() const { return readErrno_; }

    bool HasKey(std::string_view section, std::string_view key) const;
    // The trimmed value, or `fallback` when the key is absent (an empty value stays empty).
    std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback) const;
    // A decimal integer in the 32-bit range; anything else gives `fallback`.
    std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t fallback) const;
    // A finite decimal number with "." as separator; anything else (empty, ",", NaN, infinities,
    // beyond the double range) gives `fallback`.
    double ReadFloat(std::string_view section, std::string_view key, double fallback) const;

    // `value` must be one line.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
    void WriteFloat(std::string_view section, std::string_view key, double value);
    void WriteBool(std::string_view section, std::string_view key, bool value);

    // True once a write has changed the text.
    bool Modified() const { return modified_; }
    std::string Text() const;
    // Writes Text() to Path() atomically; throws FileWriteError, also when the file could not be
    // read (`Unable to create file "<name>": <reason>`), so its content is not lost.
    void Save() const;

private:
    enum class Kind : std::uint8_t { Other, Section, Key };
    enum class End : std::uint8_t { None, LF, CRLF, CR };
    struct Line {
        std::string text;
        End end = End::None;
        Kind kind = Kind::Other;
        // Section: the name; Key: the name, and the value from valueBegin on.
        std::size_t nameBegin = 0, nameEnd = 0, valueBegin = 0;
    };

    IniFile() = default;
    void Parse(std::string_view text);
    static Line MakeLine(std::string text, End end, std::size_t skip = 0);
    static bool NameIs(const Line& line, std::string_view name);
    // Index of the key line, or npos.
    std::size_t Find(std::string_view section, std::string_view key) const;
    void Insert(std::size_t at, std::string text);

    std::string path_;
    std::vector<Line> lines_;
    End newLine_ = End::LF;
    bool modified_ = false;
    bool exists_ = false;
    int readErrno_ = 0;
};

} // namespace virelon
