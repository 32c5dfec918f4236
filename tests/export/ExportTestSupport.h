#pragma once
// Small helpers shared by the export tests: a scratch folder, whole-file reads and a way to make
// writes to regular files fail part-way.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <sys/resource.h>

namespace virelon::exporttest {

inline std::string ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFileBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::set<std::string> FolderEntries(const std::string& folder)
{
    std::set<std::string> names;
    for (const QString& n : QDir(QString::fromStdString(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        names.insert(n.toStdString());
    return names;
}

// Lowers the file-size limit so that writing a regular file past `bytes` fails with EFBIG,
// the way a disk that fills up mid-write does.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

// A stored-picture-like image: black plane, shaded ON/OFF rings, a blue rim and a bright disc,
// with red and blue differing everywhere so a swapped channel order shows.
inline QImage MakeFieldLikePicture()
{
    QImage picture(500, 500, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter p(&picture);
    p.setPen(Qt::NoPen);
    QRadialGradient surround(250, 250, 200);
    surround.setColorAt(0.0, QColor(200, 10, 40));
    surround.setColorAt(1.0, QColor(60, 0, 5));
    p.setBrush(surround);
    p.drawEllipse(QPointF(250, 250), 200, 200);
    QRadialGradient centre(250, 250, 110);
    centre.setColorAt(0.0, QColor(20, 250, 90));
    centre.setColorAt(1.0, QColor(5, 90, 30));
    p.setBrush(centre);
    p.drawEllipse(QPointF(250, 250), 110, 110);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 255), 3));
    p.drawEllipse(QPointF(250, 250), 201, 201);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 180));
    p.drawEllipse(QPointF(250, 220), 36, 36);
    p.end();
    return picture;
}

} // namespace virelon::exporttest
