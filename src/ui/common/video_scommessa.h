#pragma once
// The on-screen bet viewer of the betting windows: one bet per page on a panel laid over the
// window. The panel (the window's `pic_video`, holding its own "Vai", bet-number box, "Indietro",
// "Avanti" and "Esci") gets here its title, the inner panel `pic_video_int` with the column
// headings and 13 rows of the bet's lines, the figures of the bet shown (`lblnscomm`,
// `lblnimporto`, `lblquotatot`, `lblvalore`) and the system's totals (`lbltotsc`, `lbltotimp`).
// The columns are the window's (matches or drivers); the paging is the same for every window.
//
// Paging: "Avanti" and "Indietro" step the number in the box and show that bet; leaving the box
// holds its number within 1..N and sets both buttons (vm::scommessa::lascia_vai); "Vai" shows the
// box's bet (vm::scommessa::scommessa_vai). An enabled paging button has the background
// red 128, green 128, blue 255, a disabled one the panel's. The window answers "Esci" itself.
#include "core/betting/integrali.h"
#include "core/betting/video.h"
#include "printing/righe_scommessa.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QSize>
#include <QStringList>

#include <array>
#include <functional>
#include <utility>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vm::ui {

inline constexpr int righe_video = 13;
// A row past the bet's lines shows this on grey (red, green, blue 224).
inline constexpr const char* riga_vuota_video = ". . . . . .";

// One column of the rows: control array `nome` (row r is the label "<nome>_<r>"), at `left`,
// `width` twips inside pic_video_int; design background light blue (red 191, green 232,
// blue 249) or white.
struct ColonnaVideo {
    const char* nome;
    int left, width;
    bool azzurra;
};
// One column heading (`Label15_<indice>`, Italian text), over one or more columns.
struct IntestazioneVideo {
    const char* testo;
    int indice;
    int left, width;
};

// The lines of bet k (1..N) of `g`, in the order the page lists them: one record per match (or
// driver) in play with its schedule number, its code (-1 for "..." or no number), its name, the
// type and value texts of the event bet on and its odds text; sorted by ordina_SCOMMESSA and read
// from the last record, so ascending code with the lines without a code first.
vm::print::righe_stampa righe_video_scommessa(const vm::scommessa::Integrali& g, std::size_t k,
                                              const std::function<QString(int)>& tipologia,
                                              const std::function<QString(int)>& valore);
// A line's "A-B" split at its first "-" (all of it before when there is none).
std::pair<QString, QString> dividi_partita(const QString& partita);
// A line's code as the page shows it: "0000", "..." for none.
QString codice_video(int codice);

class PannelloVideo : public QObject {
    Q_OBJECT
public:
    // The window's own controls of the panel.
    struct Controlli {
        QFrame* pic_video;
        QLabel* lblvai;  // caption of the bet-number box
        QLineEdit* txtvai;
        QPushButton *cmdvai, *Cmdavantivideo, *cmdindietrovideo, *Command15;
    };
    // Lays the panel out at its design width (the height it takes is its own) and makes the rest
    // of its controls; captions are Italian, for the window to translate with its other captions.
    // `carica` shows bet n (1..N) through mostra(); `scommesse` answers N.
    PannelloVideo(const Controlli& c, std::vector<ColonnaVideo> colonne, const std::vector<IntestazioneVideo>& intestazioni,
                  std::function<void(long long)> carica, std::function<long long()> scommesse);

    // Opening over `finestra` (the panel's window): `nascosti` hidden, the panel at left, top
    // (twips) in front, the window fitted to it with that margin all round; then the box at "1",
    // the totals, the buttons and bet 1. Nothing happens while the panel is open.
    void apri(QWidget* finestra, const std::vector<QWidget*>& nascosti, int left, int top, const QString& totale_scommesse,
              const QString& totale_importo);
    // Closing: the panel hidden and cleared, the hidden panels shown as they were, the window at
    // its size again. Nothing happens while the panel is closed.
    void chiudi();
    // Bet n on the page: its figures and its lines, one text per column each, top row first
    // (lines past the 13th are not shown); rows past the lines read ". . . . . ." on grey.
    void mostra(long long n, const vm::scommessa::DenaroVideo& denaro, const QList<QStringList>& righe);
    // Every row empty in its design colours, the bet's figures and the box empty.
    void svuota();

    void Cmdavantivideo_Click();
    void cmdindietrovideo_Click();
    void txtvai_LostFocus();
    void cmdvai_Click();

    // The bet on the page (lblconta); 0 before any.
    long long conta() const { return conta_; }
    QLabel* cella(int colonna, int riga) const { return righe_.at(std::size_t(colonna))[std::size_t(riga)]; }
    QFrame* pic_video_int() const { return pic_video_int_; }
    static QColor sfondo_pannello() { return {192, 192, 255}; }
    static QColor sfondo_pulsante() { return {128, 128, 255}; }
    static QColor grigio() { return {224, 224, 224}; }
    static QColor azzurro() { return {191, 232, 249}; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void colore_pulsante(QPushButton* b, bool attivo);
    void colora_riga(int riga, const QColor* sfondo);

    Controlli c_;
    std::vector<ColonnaVideo> colonne_;
    std::vector<std::array<QLabel*, righe_video>> righe_;
    QFrame* pic_video_int_ = nullptr;
    QLabel *lblnscomm_ = nullptr, *lblnimporto_ = nullptr, *lblquotatot_ = nullptr, *lblvalore_ = nullptr;
    QLabel *lbltotsc_ = nullptr, *lbltotimp_ = nullptr, *lblconta_ = nullptr;
    std::function<void(long long)> carica_;
    std::function<long long()> scommesse_;
    long long conta_ = 0;
    QWidget* finestra_ = nullptr;
    QSize dimensioni_finestra_;
    std::vector<std::pair<QWidget*, bool>> visibili_;
};

} // namespace vm::ui
