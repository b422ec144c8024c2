/*
 * Swaps the application's Qt translator when the language changes and remembers the choice for
 * locale_qt(). At most one translator of ours is installed at a time.
 */
#include "ui/common/lingua_qt.h"
#include "core/programma/stato.h"
#include "core/translation/lingua.h"
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace vm::ui {
namespace {

// The one translator installed by us; owned by the application, so it dies with it.
QPointer<QTranslator> installato_;
// The language last installed.
bool italiano_ = false;

} // namespace

bool installa_traduzioni_qt(const QString& lingua) {
    auto* app = QCoreApplication::instance();
    if (!app) return false;
    // Recorded before the files are looked for, so locale_qt() turns Italian even when no
    // translation loads.
    italiano_ = lingua == vm::lingua::kItaliano;
    // The old translator goes first even if Italian is asked again, so two copies never pile up.
    if (installato_) {
        QCoreApplication::removeTranslator(installato_);
        delete installato_;
    }
    if (lingua != vm::lingua::kItaliano) return true;

    auto* t = new QTranslator(app);
    const QStringList cartelle = {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                  vm::programma::stato().cartella_programma + QStringLiteral("translations")};
    for (const QString& cartella : cartelle) {
        if (t->load(QStringLiteral("qtbase_it"), cartella) && QCoreApplication::installTranslator(t)) {
            installato_ = t;
            return true;
        }
    }
    delete t;
    return false;
}

QLocale locale_qt() { return italiano_ ? QLocale(QLocale::Italian, QLocale::Italy) : QLocale(QLocale::English); }

} // namespace vm::ui
