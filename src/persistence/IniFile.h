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
//   where that is a lone "\r"), "\n" for a file without one; a blank line right after a lone "\r"
//   takes "\r\n". A line that gets a new line after it is terminated the same way.
// Writes change only the model; Save() writes the whole file at once, atomically.
//
// The model holds the file's bytes as they are and, besides them, a small index of its section
// and key lines only: blank lines, comments and junk cost their bytes and nothing more. A file
// larger than MaxFileSize is not read: it reads as empty with ReadErrno EFBIG ("File too large")
// and is never written over, so a stray huge file cannot exhaust the memory.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace virelon {

class IniFile {
public:
    // No settings or parameter file comes near this; a larger file is refused (see above).
    static constexpr std::size_t MaxFileSize = std::size_t{64} << 20; // 64 MiB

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
    // Removes every line of the key, line end and all; nothing else moves.
    void RemoveKey(std::string_view section, std::string_view key);

    // True once a write has changed the text.
    bool Modified() const { return modified_; }
    const std::string& Text() const { return text_; }
    // Writes Text() to Path() atomically; throws FileWriteError, also when the file could not be
    // read (`Unable to create file "<name>": <reason>`), so its content is not lost.
    void Save() const;

private:
    // A section or key line: its body in text_, without the line end.
    struct Entry {
        std::size_t begin, end;
    };
    enum class Kind : std::uint8_t { Other, Section, Key };
    // What a line says: a section's name, or a key's name and its untrimmed value.
    struct Meaning {
        Kind kind = Kind::Other;
        std::string_view name, value;
    };

    IniFile() = default;
    // Finds the section and key lines of text_ and the line end that new lines take.
    void Index();
    Meaning MeaningOf(const Entry& entry) const;
    // Index into entries_ of the key line, or npos.
    std::size_t Find(std::string_view section, std::string_view key) const;
    // Puts the line `body` at the line start `at` of text_, as entries_[index] when it is a
    // section or a key.
    void InsertLine(std::size_t at, std::size_t index, std::string_view body);
    // Moves the entries from `index` on after `removed` bytes before them became `added` bytes.
    void Shift(std::size_t index, std::size_t removed, std::size_t added);

    std::string path_;
    std::string text_;
    std::vector<Entry> entries_;
    // Terminates new lines: the file's first line end, "\r\n" for a lone "\r", "\n" without one.
    std::string_view newLine_ = "\n";
    bool modified_ = false;
    bool exists_ = false;
    int readErrno_ = 0;
};

} // namespace virelon
