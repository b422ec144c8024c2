// The on-screen bet viewer of the football betting window ("Video"): the panel pic_video laid
// over the window, one bet per page (the paging is the shared viewer's, video_scommessa.h). It
// only reads the bets in force, their stakes and the summary panel; it changes nothing.
#include "ui/betting/frmvelmora.h"

#include "core/betting/denaro.h"
#include "core/betting/eventi.h"
#include "core/betting/video.h"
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

void frmvelmora::crea_controlli_video() {
    video_ = new PannelloVideo({pic_video, lblvai, txtvai, cmdvai, Cmdavantivideo, cmdindietrovideo, Command15},
                               colonne_video, intestazioni_video, [this](long long n) { carica_video(n); },
                               [this] { return integrali_ ? static_cast<long long>(integrali_->scommesse()) : 0LL; });
    connect(cmdvideo, &QPushButton::clicked, this, &frmvelmora::cmdvideo_Click);
    connect(Command15, &QPushButton::clicked, this, &frmvelmora::Command15_Click);
}

void frmvelmora::abilita_video_tabulato() {
    const bool si = prospetto_.pulsanti.video_tabulato && integrali_ && integrali_->scommesse() > 0;
    cmdvideo->setEnabled(si);
    cmdtabulato->setEnabled(si);
}

void frmvelmora::cmdvideo_Click() {
    if (!integrali_ || integrali_->scommesse() == 0) return;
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

void frmvelmora::svuota_campi_video() { video_->svuota(); }

void frmvelmora::Command15_Click() { video_->chiudi(); }

} // namespace vm::ui::scommessa
