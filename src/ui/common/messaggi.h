#pragma once
// Message boxes of the main program: the text through the translation lookup, the title the
// translated program title with " 2012" (or the title alone, or none), Yes/No questions.
// Tests answer them through RisposteAutomatiche instead of a blocking dialog.
#include <QList>
#include <QMessageBox>
#include <QString>
#include <functional>
#include <memory>

namespace vm::ui {

enum class TitoloMessaggio {
    Programma2012,  // translated "Velmora Zentar" + " 2012": the main program's own
    Programma,      // the translated program title alone
    Nessuno,        // no title of its own: the box shows the program's name
};

struct Messaggio {
    QString testo;   // already translated
    QString titolo;
    QMessageBox::Icon icona = QMessageBox::Information;
    QMessageBox::StandardButtons pulsanti = QMessageBox::Ok;
    // The button Enter presses; none: the box's own choice (Yes of Yes/No).
    QMessageBox::StandardButton predefinito = QMessageBox::NoButton;
};

QString titolo_messaggi(TitoloMessaggio t = TitoloMessaggio::Programma2012);

// Shows a message (Italian text, translated here) and returns the button pressed; `predefinito`,
// when given, is the button Enter presses.
QMessageBox::StandardButton msgbox(const QString& testo, QMessageBox::Icon icona = QMessageBox::Information,
                                   QMessageBox::StandardButtons pulsanti = QMessageBox::Ok,
                                   TitoloMessaggio titolo = TitoloMessaggio::Programma2012,
                                   QWidget* parent = nullptr,
                                   QMessageBox::StandardButton predefinito = QMessageBox::NoButton);

// The box msgbox shows for a message, not yet executed: its buttons labelled in the interface
// language ("Sì", "No", "Annulla", "OK" translated; "Sì" and "No" with their first letter as
// access key), wide enough for its title whole
// (larghezza_titolo) however short its text.
std::unique_ptr<QMessageBox> finestra_messaggio(const Messaggio& m, QWidget* parent = nullptr);
// The width a box's title bar takes to show its title whole: the title in a bold font, with room
// for the desktop's icon and buttons.
int larghezza_titolo(const QMessageBox& box);

// A confirmation: Yes/No question; true for Yes.
bool domanda(const QString& testo, TitoloMessaggio titolo = TitoloMessaggio::Programma2012,
             QWidget* parent = nullptr);
// The confirmation of a step that cannot be undone (a deletion): No is its default, so that Enter
// keeps what is there; true for Yes.
bool domanda_distruttiva(const QString& testo, TitoloMessaggio titolo = TitoloMessaggio::Programma2012,
                         QWidget* parent = nullptr);

// While one exists, message boxes are not shown: each is recorded in `ricevuti` and answered
// with `risposta` (or by `risponditore` when set).
class RisposteAutomatiche {
public:
    explicit RisposteAutomatiche(QMessageBox::StandardButton risposta = QMessageBox::Ok);
    ~RisposteAutomatiche();
    RisposteAutomatiche(const RisposteAutomatiche&) = delete;
    RisposteAutomatiche& operator=(const RisposteAutomatiche&) = delete;

    QMessageBox::StandardButton risposta;
    std::function<QMessageBox::StandardButton(const Messaggio&)> risponditore;
    QList<Messaggio> ricevuti;

private:
    RisposteAutomatiche* precedente_;
};

} // namespace vm::ui
