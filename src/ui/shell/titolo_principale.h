#pragma once
// The main window's caption follows the working window in front. Each working window carries the
// caption it was opened under:
// - a route that names what it opens (a saved bet, a new system, the grand-prix set-up) sets the
//   caption through imposta_titolo_principale; the windows the route opens carry it;
// - a window opened from the main menus carries the program's title;
// - a window opened from another window (a button of the betting window) carries that window's.
// The caption shown is the one of the window in front; with no working window shown, the
// program's title.
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <optional>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace vm::ui::shell {

class TitoloPrincipale : public QObject {
    Q_OBJECT
public:
    // Follows the windows of `area` and sets the caption of `principale`.
    TitoloPrincipale(QWidget* principale, QMdiArea* area);
    ~TitoloPrincipale() override;

    // The caption of the route running now: shown at once, and carried by the windows it opens.
    void imposta(const QString& titolo);
    // The program's title in the interface language.
    static QString titolo_programma();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void in_primo_piano(QMdiSubWindow* s);
    void aggiorna();
    void mostra(const QString& titolo);

    QWidget* principale_;
    QMdiArea* area_;
    QHash<QMdiSubWindow*, QString> titoli_;
    std::optional<QString> della_strada_;        // set by a route, until the user acts again
    QList<QMdiSubWindow*> della_strada_aperte_;  // windows first shown since the user acted last
    std::optional<QString> dell_origine_;  // of the window the user acted in last (none: a menu)
};

} // namespace vm::ui::shell
