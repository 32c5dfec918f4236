/*
 * Turns a language from the build's list into the path of its .ts file, and that file into a map
 * in one forward pass. A failed open or malformed XML fails the running test without stopping it,
 * so the map may come back empty or partial.
 */
#pragma once
// The checked-in catalogues as the tests read them: every message by its context and source.

#include <QFile>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace virelon::test {

struct CatalogueMessage {
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
};
// By context and source text.
using Catalogue = std::map<std::pair<QString, QString>, CatalogueMessage>;

inline Catalogue ReadCatalogue(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    Catalogue catalogue;
    QString context, source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (xml.name() == u"source")
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (xml.name() == u"translation") {
            CatalogueMessage m;
            // Taken before the text, since readElementText moves on to the end tag, which has no
            // attributes.
            m.type = xml.attributes().value(QStringLiteral("type")).toString();
            // Plural forms sit in child elements; their texts are joined here, where the default
            // mode would raise an error.
            m.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // Relies on name and source coming before translation; a repeated pair keeps the later
            // message.
            catalogue[{context, source}] = m;
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return catalogue;
}

// Empty parts are dropped: "de,,fr" gives two languages.
inline QStringList CatalogueLanguages() { return QString::fromUtf8(VIRELON_LANGUAGES).split(',', Qt::SkipEmptyParts); }
inline QString CataloguePath(const QString& language)
{
    return QStringLiteral(VIRELON_SOURCE_DIR "/translations/virelon_%1.ts").arg(language);
}

} // namespace virelon::test
