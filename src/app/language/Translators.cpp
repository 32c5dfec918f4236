/*
 * Keeps the code of the language in use and the translators installed for it, two process-wide
 * values that change together. InstallTranslators drops the former set, then loads Qt's catalogue
 * and the program's own; RemoveTranslators undoes both. TranslatedInto reads a catalogue on the
 * side and touches neither value.
 */
#include "app/language/Translators.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdlib>
#include <memory>
#include <vector>

namespace virelon {

namespace {

std::string& InUse()
{
    static std::string code = SourceLanguage;
    return code;
}

// The program's catalogues are built into it, so a copy run from anywhere finds them.
QString CatalogueName(const std::string& code) { return QStringLiteral(":/i18n/virelon_%1.qm").arg(QString::fromStdString(code)); }

// Owns its translators: they leave their unique_ptr on installation and are deleted in
// RemoveTranslators.
std::vector<QTranslator*>& Installed()
{
    static std::vector<QTranslator*> translators;
    return translators;
}

void Install(QTranslator* translator)
{
    QCoreApplication::installTranslator(translator);
    Installed().push_back(translator);
}

} // namespace

LanguageEnvironment EnvironmentNow()
{
    return {std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")};
}

bool InstallTranslators(const std::string& code)
{
    RemoveTranslators();
    // Set before anything is loaded, so LanguageInUse gives this code even when the call returns
    // false.
    InUse() = code;
    if (code == SourceLanguage)
        return true;
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + QString::fromStdString(code),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        Install(qt.release());
    auto own = std::make_unique<QTranslator>();
    if (!own->load(CatalogueName(code)))
        return false;
    // Qt asks the translator installed last first, so the program's own texts win over Qt's.
    Install(own.release());
    return true;
}

void RemoveTranslators()
{
    for (QTranslator* translator : Installed()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    Installed().clear();
    InUse() = SourceLanguage;
}

const std::string& LanguageInUse() { return InUse(); }

QString TranslatedInto(const std::string& code, const char* context, const char* source)
{
    QTranslator translator;
    if (code != SourceLanguage && translator.load(CatalogueName(code))) {
        // An empty result means the catalogue lacks the text.
        const QString text = translator.translate(context, source);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(source);
}

} // namespace virelon
