// The catalogues hold every text the window translates, each finished, with the placeholders,
// the mnemonic and the markup of its source: lupdate, run over the sources into copies of the
// catalogues as the build's update_translations runs it, must find nothing new and nothing gone.

#include "CatalogueFile.h"
#include "support/FileTestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>

namespace virelon::test {
namespace {

// What must stay the same in a translation: "%1", "{unit}", the markup, a file filter's patterns
// ("*.png") and whether a mnemonic ("&Save") is there.
QStringList Invariants(const QString& text)
{
    static const QRegularExpression kept(QStringLiteral("%\\d|\\{[a-z]+\\}|</?[a-z]+>|\\*\\.?[a-z]*"));
    QStringList found;
    for (auto it = kept.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    static const QRegularExpression mnemonic(QStringLiteral("&(?!&|[a-z]+;)\\w"), QRegularExpression::UseUnicodePropertiesOption);
    if (mnemonic.match(text).hasMatch())
        found << QStringLiteral("mnemonic");
    return found;
}

TEST(Catalogues, HoldEveryTextOfTheSourcesAndNoOther)
{
    TempFolder folder;
    QStringList copies;
    for (const QString& language : CatalogueLanguages()) {
        const QString copy = QString::fromStdString(folder.File("virelon_" + language.toStdString() + ".ts"));
        ASSERT_TRUE(QFile::copy(CataloguePath(language), copy));
        copies << copy;
    }
    QProcess lupdate;
    QStringList arguments = QString::fromUtf8(VIRELON_LUPDATE_OPTIONS).split('|', Qt::SkipEmptyParts);
    arguments << QStringLiteral(VIRELON_SOURCE_DIR "/src") << QStringLiteral("-ts") << copies;
    lupdate.setWorkingDirectory(QStringLiteral(VIRELON_SOURCE_DIR));
    lupdate.start(QStringLiteral(VIRELON_LUPDATE), arguments);
    ASSERT_TRUE(lupdate.waitForFinished(120000)) << "lupdate did not finish";
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    for (int i = 0; i < copies.size(); ++i) {
        const Catalogue committed = ReadCatalogue(CataloguePath(CatalogueLanguages()[i]));
        const Catalogue updated = ReadCatalogue(copies[i]);
        QStringList news, gone;
        for (const auto& [key, m] : updated)
            if (!committed.contains(key))
                news << key.first + ": " + key.second;
        for (const auto& [key, m] : committed)
            if (!updated.contains(key))
                gone << key.first + ": " + key.second;
        EXPECT_TRUE(news.isEmpty() && gone.isEmpty())
            << CatalogueLanguages()[i].toStdString() << ": run `ninja update_translations` and translate\nnew:\n"
            << news.join('\n').toStdString() << "\ngone:\n"
            << gone.join('\n').toStdString();
    }
}

TEST(Catalogues, AreFinishedAndKeepEachSourcesPlaceholdersAndMnemonic)
{
    for (const QString& language : CatalogueLanguages()) {
        SCOPED_TRACE(language.toStdString());
        const Catalogue catalogue = ReadCatalogue(CataloguePath(language));
        EXPECT_GT(catalogue.size(), 300u);
        for (const auto& [key, m] : catalogue) {
            const std::string where = key.first.toStdString() + ": " + key.second.toStdString();
            EXPECT_TRUE(m.type.isEmpty()) << m.type.toStdString() << " " << where;
            EXPECT_FALSE(m.translation.trimmed().isEmpty()) << where;
            EXPECT_EQ(Invariants(m.translation), Invariants(key.second)) << where << "\n -> " << m.translation.toStdString();
        }
    }
}

} // namespace
} // namespace virelon::test
