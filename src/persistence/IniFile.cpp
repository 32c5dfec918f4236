#include "persistence/IniFile.h"

#include "model/NumberText.h"
#include "persistence/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace virelon {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Narrows [begin, end) of `text` to its part without surrounding spaces and tabs.
void Trim(const std::string& text, std::size_t& begin, std::size_t& end)
{
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
}

// The whole file, or the reason it cannot be read. An absent file reads as empty without a
// reason; so does anything but a regular file, as a FIFO or a device such as /dev/zero could block
// or never end.
struct FileBytes {
    std::string bytes;
    bool exists = false;
    int readErrno = 0;
};

FileBytes ReadWholeFile(const std::string& path)
{
    FileBytes file;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno != ENOENT && errno != ENOTDIR)
            file.readErrno = errno;
        file.exists = file.readErrno != 0;
        return file;
    }
    file.exists = true;
    if (!S_ISREG(st.st_mode))
        return file;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        file.readErrno = errno;
        return file;
    }
    // Read to the end whatever the size said: a part of the file is never taken for all of it.
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            file.readErrno = errno;
            file.bytes.clear();
            break;
        }
        file.bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return file;
}

} // namespace

IniFile::IniFile(std::string path) : path_(std::move(path))
{
    FileBytes file = ReadWholeFile(path_);
    exists_ = file.exists;
    readErrno_ = file.readErrno;
    Parse(file.bytes);
}

IniFile IniFile::FromText(std::string path, std::string_view text)
{
    IniFile ini;
    ini.path_ = std::move(path);
    ini.Parse(text);
    return ini;
}

void IniFile::Parse(std::string_view text)
{
    lines_.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    bool endSeen = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // "\r\n", "\n" and a lone "\r" each end a line, so a line means the same on every read.
        const std::size_t stop = text.find_first_of("\r\n", pos);
        std::string_view body = text.substr(pos, stop == std::string_view::npos ? std::string_view::npos : stop - pos);
        End end = End::None;
        std::size_t next = text.size();
        if (stop != std::string_view::npos) {
            if (text[stop] == '\n') {
                end = End::LF;
                next = stop + 1;
            } else if (stop + 1 < text.size() && text[stop + 1] == '\n') {
                end = End::CRLF;
                next = stop + 2;
            } else {
                end = End::CR;
                next = stop + 1;
            }
            if (!endSeen) {
                // A new line never ends in a lone CR: an empty line after it would join its CR
                // into one CR LF, and a line would be lost.
                newLine_ = end == End::CR ? End::CRLF : end;
                endSeen = true;
            }
        }
        // A UTF-8 byte-order mark before the first line is kept but not part of a name.
        std::size_t skip = (lines_.empty() && body.substr(0, 3) == "\xEF\xBB\xBF") ? 3 : 0;
        lines_.push_back(MakeLine(std::string(body), end, skip));
        pos = next;
    }
}

IniFile::Line IniFile::MakeLine(std::string text, End end, std::size_t skip)
{
    Line line;
    line.text = std::move(text);
    line.end = end;
    const std::string& t = line.text;
    std::size_t begin = skip, stop = t.size();
    Trim(t, begin, stop);
    if (begin == stop || t[begin] == ';' || t[begin] == '#')
        return line;
    if (t[begin] == '[' && t[stop - 1] == ']' && stop - begin >= 2) {
        line.kind = Kind::Section;
        line.nameBegin = begin + 1;
        line.nameEnd = stop - 1;
        Trim(t, line.nameBegin, line.nameEnd);
        return line;
    }
    std::size_t eq = t.find('=', begin);
    if (eq == std::string::npos)
        return line;
    std::size_t nameBegin = begin, nameEnd = eq;
    Trim(t, nameBegin, nameEnd);
    if (nameBegin == nameEnd)
        return line;
    line.kind = Kind::Key;
    line.nameBegin = nameBegin;
    line.nameEnd = nameEnd;
    line.valueBegin = eq + 1;
    return line;
}

bool IniFile::NameIs(const Line& line, std::string_view name)
{
    if (line.nameEnd - line.nameBegin != name.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (Lower(line.text[line.nameBegin + i]) != Lower(name[i]))
            return false;
    return true;
}

std::size_t IniFile::Find(std::string_view section, std::string_view key) const
{
    bool inSection = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (line.kind == Kind::Section)
            inSection = NameIs(line, section);
        else if (inSection && line.kind == Kind::Key && NameIs(line, key))
            return i;
    }
    return std::string::npos;
}

bool IniFile::HasKey(std::string_view section, std::string_view key) const
{
    return Find(section, key) != std::string::npos;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key, std::string_view fallback) const
{
    std::size_t i = Find(section, key);
    if (i == std::string::npos)
        return std::string(fallback);
    const Line& line = lines_[i];
    std::size_t begin = line.valueBegin, end = line.text.size();
    Trim(line.text, begin, end);
    return line.text.substr(begin, end - begin);
}

std::int32_t IniFile::ReadInteger(std::string_view section, std::string_view key, std::int32_t fallback) const
{
    if (!HasKey(section, key))
        return fallback;
    return ReadInt(ReadString(section, key, "")).value_or(fallback);
}

double IniFile::ReadFloat(std::string_view section, std::string_view key, double fallback) const
{
    if (!HasKey(section, key))
        return fallback;
    return virelon::ReadFloat(ReadString(section, key, "")).value_or(fallback);
}

void IniFile::Insert(std::size_t at, std::string text)
{
    if (at > 0 && lines_[at - 1].end == End::None)
        lines_[at - 1].end = newLine_;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), MakeLine(std::move(text), newLine_));
    modified_ = true;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    if (std::size_t i = Find(section, key); i != std::string::npos) {
        Line& line = lines_[i];
        // Keep the name as spelled in the file; only the value changes.
        std::string text = line.text.substr(0, line.valueBegin);
        text += value;
        if (text != line.text) {
            line.text = std::move(text);
            modified_ = true;
        }
        return;
    }
    std::string keyLine = std::string(key) + "=" + std::string(value);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind != Kind::Section || !NameIs(lines_[i], section))
            continue;
        std::size_t at = i + 1;
        for (std::size_t j = i + 1; j < lines_.size() && lines_[j].kind != Kind::Section; ++j)
            if (lines_[j].kind == Kind::Key)
                at = j + 1;
        Insert(at, std::move(keyLine));
        return;
    }
    if (!lines_.empty()) {
        const std::string& last = lines_.back().text;
        std::size_t b = 0, e = last.size();
        Trim(last, b, e);
        if (b != e)
            Insert(lines_.size(), "");
    }
    Insert(lines_.size(), "[" + std::string(section) + "]");
    Insert(lines_.size(), std::move(keyLine));
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value)
{
    WriteString(section, key, IntToText(value));
}

void IniFile::WriteFloat(std::string_view section, std::string_view key, double value)
{
    WriteString(section, key, FloatToText(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value)
{
    WriteString(section, key, value ? "1" : "0");
}

std::string IniFile::Text() const
{
    std::string out;
    for (const Line& line : lines_) {
        out += line.text;
        if (line.end == End::LF)
            out += '\n';
        else if (line.end == End::CRLF)
            out += "\r\n";
        else if (line.end == End::CR)
            out += '\r';
    }
    return out;
}

void IniFile::Save() const
{
    // What could not be read would be lost: such a file is never written over.
    if (readErrno_ != 0)
        throw FileWriteError(FileWriteError::Stage::Create, readErrno_, path_);
    WriteFileAtomically(path_, Text());
}

} // namespace virelon
