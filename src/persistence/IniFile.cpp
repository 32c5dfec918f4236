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

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool SameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The line end that starts at `pos` of `text`: "\r\n", "\n", a lone "\r", or none at the end.
std::string_view LineEndAt(std::string_view text, std::size_t pos)
{
    if (pos >= text.size())
        return {};
    if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n')
        return text.substr(pos, 2);
    return text.substr(pos, 1);
}

// The body of the last line of `text`, empty for an empty text.
std::string_view LastLine(std::string_view text)
{
    if (text.ends_with("\r\n"))
        text.remove_suffix(2);
    else if (text.ends_with('\n') || text.ends_with('\r'))
        text.remove_suffix(1);
    const std::size_t stop = text.find_last_of("\r\n");
    return stop == std::string_view::npos ? text : text.substr(stop + 1);
}

// The whole file, or the reason it cannot be read. An absent file reads as empty without a
// reason; so does anything but a regular file, as a FIFO or a device such as /dev/zero could block
// or never end.
struct FileBytes {
    std::string bytes;
    bool exists = false;
    int readErrno = 0;
};

FileBytes ReadWholeFile(const std::string& path, std::size_t limit)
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
    if (static_cast<std::uintmax_t>(st.st_size) > limit) {
        file.readErrno = EFBIG;
        return file;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        file.readErrno = errno;
        return file;
    }
    file.bytes.reserve(static_cast<std::size_t>(st.st_size));
    // Read to the end whatever the size said: a part of the file is never taken for all of it.
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 || file.bytes.size() + static_cast<std::size_t>(n) > limit) {
            file.readErrno = n < 0 ? errno : EFBIG;
            file.bytes.clear();
            file.bytes.shrink_to_fit();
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
    FileBytes file = ReadWholeFile(path_, MaxFileSize);
    exists_ = file.exists;
    readErrno_ = file.readErrno;
    text_ = std::move(file.bytes);
    Index();
}

IniFile IniFile::FromText(std::string path, std::string_view text)
{
    IniFile ini;
    ini.path_ = std::move(path);
    ini.text_ = text;
    ini.Index();
    return ini;
}

void IniFile::Index()
{
    bool endSeen = false, sectionSeen = false;
    std::size_t pos = 0;
    while (pos < text_.size()) {
        // "\r\n", "\n" and a lone "\r" each end a line, so a line means the same on every read.
        const std::size_t stop = std::min(text_.find_first_of("\r\n", pos), text_.size());
        const std::string_view end = LineEndAt(text_, stop);
        if (!endSeen && !end.empty()) {
            // A new line never ends in a lone CR: an empty line after it would join its CR
            // into one CR LF, and a line would be lost.
            newLine_ = end == "\n" ? "\n" : "\r\n";
            endSeen = true;
        }
        const Entry entry{pos, stop};
        const Kind kind = MeaningOf(entry).kind;
        sectionSeen = sectionSeen || kind == Kind::Section;
        // Before the first section a key belongs to none and can never be found.
        if (kind == Kind::Section || (kind == Kind::Key && sectionSeen))
            entries_.push_back(entry);
        pos = stop + end.size();
    }
    entries_.shrink_to_fit();
}

IniFile::Meaning IniFile::MeaningOf(const Entry& entry) const
{
    std::string_view body(text_.data() + entry.begin, entry.end - entry.begin);
    // A UTF-8 byte-order mark before the first line is kept but not part of a name.
    if (entry.begin == 0 && body.substr(0, ByteOrderMark.size()) == ByteOrderMark)
        body.remove_prefix(ByteOrderMark.size());
    const std::string_view trimmed = Trim(body);
    Meaning meaning;
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#')
        return meaning;
    if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']') {
        meaning.kind = Kind::Section;
        meaning.name = Trim(trimmed.substr(1, trimmed.size() - 2));
        return meaning;
    }
    const std::size_t eq = trimmed.find('=');
    if (eq == std::string_view::npos || Trim(trimmed.substr(0, eq)).empty())
        return meaning;
    meaning.kind = Kind::Key;
    meaning.name = Trim(trimmed.substr(0, eq));
    // Everything after "=", untrimmed: an update replaces all of it and keeps the name as spelled.
    meaning.value = body.substr(static_cast<std::size_t>(trimmed.data() - body.data()) + eq + 1);
    return meaning;
}

std::size_t IniFile::Find(std::string_view section, std::string_view key) const
{
    bool inSection = false;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Meaning line = MeaningOf(entries_[i]);
        if (line.kind == Kind::Section)
            inSection = SameName(line.name, section);
        else if (inSection && line.kind == Kind::Key && SameName(line.name, key))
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
    const std::size_t i = Find(section, key);
    return std::string(i == std::string::npos ? fallback : Trim(MeaningOf(entries_[i]).value));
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

void IniFile::Shift(std::size_t index, std::size_t removed, std::size_t added)
{
    for (std::size_t i = index; i < entries_.size(); ++i) {
        entries_[i].begin = entries_[i].begin - removed + added;
        entries_[i].end = entries_[i].end - removed + added;
    }
}

void IniFile::InsertLine(std::size_t at, std::size_t index, std::string_view body)
{
    std::string piece;
    // An unterminated last line gets the new line end before a line follows it.
    if (at == text_.size() && !text_.empty() && text_.back() != '\n' && text_.back() != '\r')
        piece += newLine_;
    const std::size_t begin = at + piece.size();
    // A blank line right after a lone "\r" ends in "\r\n": a "\n" would join that "\r" into one
    // line end, and the blank line would be lost.
    const bool afterLoneCr = piece.empty() && at > 0 && text_[at - 1] == '\r';
    piece += body;
    piece += body.empty() && afterLoneCr ? std::string_view("\r\n") : newLine_;
    text_.insert(at, piece);
    Shift(index, 0, piece.size());
    const Entry entry{begin, begin + body.size()};
    if (MeaningOf(entry).kind != Kind::Other)
        entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(index), entry);
    modified_ = true;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    if (const std::size_t i = Find(section, key); i != std::string::npos) {
        const std::string_view old = MeaningOf(entries_[i]).value;
        if (old == value)
            return;
        const std::size_t at = static_cast<std::size_t>(old.data() - text_.data());
        const std::size_t removed = old.size();
        text_.replace(at, removed, value);
        entries_[i].end = entries_[i].end - removed + value.size();
        Shift(i + 1, removed, value.size());
        modified_ = true;
        return;
    }
    const std::string keyLine = std::string(key) + "=" + std::string(value);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Meaning header = MeaningOf(entries_[i]);
        if (header.kind != Kind::Section || !SameName(header.name, section))
            continue;
        // After the last key of the section's first block, or right under its header.
        std::size_t after = i;
        for (std::size_t j = i + 1; j < entries_.size() && MeaningOf(entries_[j]).kind != Kind::Section; ++j)
            after = j;
        const std::size_t at = entries_[after].end + LineEndAt(text_, entries_[after].end).size();
        InsertLine(at, after + 1, keyLine);
        return;
    }
    // A new section, after a blank line unless the last line is blank already.
    if (!text_.empty() && !Trim(LastLine(text_)).empty())
        InsertLine(text_.size(), entries_.size(), "");
    std::string header = "[";
    header.append(section).append("]");
    InsertLine(text_.size(), entries_.size(), header);
    InsertLine(text_.size(), entries_.size(), keyLine);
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

void IniFile::RemoveKey(std::string_view section, std::string_view key)
{
    for (std::size_t i = Find(section, key); i != std::string::npos; i = Find(section, key)) {
        const Entry line = entries_[i];
        const std::size_t removed = line.end + LineEndAt(text_, line.end).size() - line.begin;
        text_.erase(line.begin, removed);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
        Shift(i, removed, 0);
        modified_ = true;
    }
}

void IniFile::Save() const
{
    // What could not be read would be lost: such a file is never written over.
    if (readErrno_ != 0)
        throw FileWriteError(FileWriteError::Stage::Create, readErrno_, path_);
    WriteFileAtomically(path_, text_);
}

} // namespace virelon
