#include "app/language/LanguageMenu.h"

#include "app/MainForm.h"
#include "app/language/Translators.h"
#include "model/Languages.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

namespace virelon {

namespace {

constexpr const char* Context = "LanguageMenu";
constexpr const char* NextStart = QT_TRANSLATE_NOOP("LanguageMenu",
                                                    "The language changes when Virelon is started again.");

// Every text of the window is translated as it is made, so a change waits for the next start. The
// word says so in the language in use and, when they differ, in the one chosen.
void LanguageClick(TVirelonMainForm& form, const std::string& code)
{
    Model& m = form.model();
    if (m.Language == code)
        return;
    m.Language = code;
    const std::string next = InterfaceLanguage(code, EnvironmentNow());
    if (next == LanguageInUse())
        return;
    QString text = QCoreApplication::translate(Context, NextStart);
    const QString inNext = TranslatedInto(next, Context, NextStart);
    if (inNext != text)
        text += QStringLiteral("\n\n") + inNext;
    form.ShowMessage(text);
}

} // namespace

void AddLanguageMenu(QMenu* view, TVirelonMainForm& form)
{
    QMenu* menu = view->addMenu(QCoreApplication::translate("LanguageMenu", "Language"));
    menu->setObjectName(QStringLiteral("MenuLanguage"));
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    auto add = [&](const QString& caption, const std::string& code) {
        QAction* item = menu->addAction(caption);
        item->setObjectName(QStringLiteral("MenuLanguage_") + QString::fromStdString(code.empty() ? "desktop" : code));
        item->setCheckable(true);
        item->setActionGroup(group);
        item->setData(QString::fromStdString(code));
        QObject::connect(item, &QAction::triggered, &form, [&form, code] { LanguageClick(form, code); });
    };
    add(QCoreApplication::translate("LanguageMenu", "The desktop's language"), {});
    menu->addSeparator();
    for (const OfferedLanguage& language : OfferedLanguages)
        add(QString::fromUtf8(language.Name), language.Code);
    // The settings are read after the menus are made: the check follows the model when the menu
    // opens. A hand-written code that is not offered reads as the desktop's language.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [&form, group] {
        QAction* desktop = group->actions().front();
        desktop->setChecked(true);
        for (QAction* item : group->actions())
            if (item->data().toString().toStdString() == form.model().Language)
                item->setChecked(true);
    });
}

} // namespace virelon
