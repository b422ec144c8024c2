// The on-screen bet viewer of the football betting window ("Video"): the panel pic_video laid
// over the window, one bet per page (the paging is the shared viewer's, video_scommessa.h). It
// only reads the bets in force, their stakes and the summary panel; it changes nothing.
#include "ui/betting/frmvelmora.h"
#include "ui/betting/frmvelmora_griglie.h"

#include "core/betting/denaro.h"
#include "core/betting/eventi.h"
#include "core/betting/video.h"
#include "ui/common/controlli.h"
#include "ui/common/traduzione_finestra.h"
#include "ui/common/video_scommessa.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vm::ui::scommessa {

namespace sc = vm::scommessa;

namespace {

// The columns of a match line and their headings (twips inside pic_video_int).
const std::vector<ColonnaVideo> colonne_video{
    {"lblPalinsesto", 0, 975, true}, {"lblcod", 960, 1035, true},   {"lblpartiteA", 1965, 1680, false},
    {"lblpartiteB", 3630, 1680, false}, {"lbltipo", 5295, 1515, true}, {"lblevento", 6795, 765, true},
    {"lblquota", 7545, 735, false},
};
const std::vector<IntestazioneVideo> intestazioni_video{
    {"Palinsesto", 5, 0, 975},   {"Cod. Evento", 1, 960, 1035}, {"Partite", 0, 1965, 3345},
    {"Tipologia", 2, 5295, 1515}, {"Evento", 3, 6795, 765},     {"Quote", 4, 7545, 735},
};

// Where the panel stands while it is open, twips.
constexpr int margine_video = 100;

} // namespace

void frmvelmora::crea_controlli_video() { connect(cmdvideo, &QPushButton::clicked, this, &frmvelmora::cmdvideo_Click); }

void frmvelmora::crea_pannello_video() {
    // A hundred controls and more that most systems never show: made when first shown.
    pic_video = riquadro_pannello(this, "pic_video", 120, 120, 10935, 4290);
    pic_video->hide();
    cmdvai = crea_pulsante(pic_video, "cmdvai", QStringLiteral("Vai"), 120, 3780, 900, 375);
    lblvai = crea_etichetta(pic_video, "lblvai", QStringLiteral("Scommessa N."), 1080, 3840, 1200, 255);
    txtvai = crea_casella(pic_video, "txtvai", QString(), 2340, 3810, 900, 315);
    cmdindietrovideo = crea_pulsante(pic_video, "cmdindietrovideo", QStringLiteral("Indietro"), 6600, 3780, 1200, 375);
    Cmdavantivideo = crea_pulsante(pic_video, "Cmdavantivideo", QStringLiteral("Avanti"), 7860, 3780, 1200, 375);
    Command15 = crea_pulsante(pic_video, "Command15", QStringLiteral("Esci"), 9600, 3780, 1200, 375);
    video_ = new PannelloVideo({pic_video, lblvai, txtvai, cmdvai, Cmdavantivideo, cmdindietrovideo, Command15},
                               colonne_video, intestazioni_video, [this](long long n) { carica_video(n); },
                               [this] { return integrali_ ? static_cast<long long>(integrali_->scommesse()) : 0LL; });
    connect(Command15, &QPushButton::clicked, this, &frmvelmora::Command15_Click);
    traduci_finestra(pic_video);
}

void frmvelmora::abilita_video_tabulato() {
    const bool si = prospetto_.pulsanti.video_tabulato && integrali_ && integrali_->scommesse() > 0;
    cmdvideo->setEnabled(si);
    cmdtabulato->setEnabled(si);
}

void frmvelmora::cmdvideo_Click() {
    if (!integrali_ || integrali_->scommesse() == 0) return;
    if (!video_) crea_pannello_video();
    video_->apri(this, {Picture7, Picture5, Picture8, Picture3, Picture1, Frame2[1], pic_cod, Picture4}, margine_video,
                 margine_video, prospetto_.figure.testo_scommesse, prospetto_.figure.testo_totale);
    txtvai->setFocus();
}

void frmvelmora::carica_video(long long n) {
    if (!integrali_ || n < 1 || std::size_t(n) > integrali_->scommesse()) return;
    const sc::Integrali& g = *integrali_;
    const std::size_t k = std::size_t(n);
    const int p = g.partite();
    lblnumpartite->setText(QString::number(p));
    // The stake of the bet: its own after a stabilisation, the unit stake otherwise.
    const double puntata = stabilizzata() && n < importi_stabilizzati_.size() ? double(importi_stabilizzati_[qsizetype(n)])
                                                                               : denaro().unitario;
    const sc::DenaroVideo soldi = sc::denaro_video(puntata, g.quota_totale(k), denaro().bonus);

    QList<QStringList> linee;
    for (const print::riga_stampa& r : righe_video_scommessa(g, k, sc::evento_tipologia, sc::evento_valore)) {
        if (linee.size() == righe_video) break;  // a bet of more lines than the page shows its first 13
        const auto [a, b] = dividi_partita(r.partita);
        linee << QStringList{r.palinsesto, codice_video(r.codice), a, b, r.tipologia, r.evento, r.quota};
    }
    video_->mostra(n, soldi, linee);
}

void frmvelmora::svuota_campi_video() {
    if (video_) video_->svuota();  // a panel not made yet is empty
}

void frmvelmora::Command15_Click() {
    if (video_) video_->chiudi();
}

} // namespace vm::ui::scommessa
