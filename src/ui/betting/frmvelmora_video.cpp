// The on-screen bet viewer of the football betting window ("Video"): the panel pic_video laid
// over the window, one bet per page (the paging is the shared viewer's, video_scommessa.h). It
// only reads the bets in force, their stakes and the summary panel; it changes nothing.
#include "ui/betting/frmvelmora.h"

#include "core/betting/denaro.h"
#include "core/betting/eventi.h"
#include "core/betting/video.h"
#include "core/text/formats.h"
#include "printing/righe_scommessa.h"
#include "ui/common/attesa.h"
#include "ui/common/controlli.h"
#include "ui/common/procedure.h"
#include "ui/common/video_scommessa.h"
#include "ui/shell/principale.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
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
    if (!integrali_ || integrali_->scommesse() == 0 || pic_video->isVisible()) return;
    {
        FinestraBloccata b(this);
        dimensioni_prima_video_ = size();
        visibili_prima_video_.clear();
        for (QWidget* w : std::initializer_list<QWidget*>{Picture7, Picture5, Picture8, Picture3, Picture1, Frame2[1], pic_cod, Picture4}) {
            visibili_prima_video_.emplace_back(w, w->isVisibleTo(this));
            w->hide();
        }
        // The window takes the panel's size with its margin all round.
        posa(pic_video, margine_video, margine_video, fmt::twips_di(pic_video->width()), fmt::twips_di(pic_video->height()));
        const QSize prima = size();
        setFixedSize(pic_video->x() + pic_video->width() + fmt::twips(margine_video),
                     pic_video->y() + pic_video->height() + fmt::twips(margine_video));
        if (QMdiSubWindow* s = shell::cornice(this)) s->resize(size() + (s->size() - prima));
        pic_video->show();
        pic_video->raise();
        video_->apri(prospetto_.figure.testo_scommesse, prospetto_.figure.testo_totale);
        DoEventsOra();
    }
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

    print::righe_stampa righe(p + 1);
    for (int i = 1; i <= p; ++i) {
        const sc::PartitaInGioco& m = g.partita_in_gioco(i);
        const int codice = g.codice(k, i);
        print::riga_stampa& r = righe[i];
        r.palinsesto = m.palinsesto;
        bool ok = false;
        const int cod = m.codice_partita.toInt(&ok);
        r.codice = m.codice_partita == QLatin1String("...") || !ok ? std::int16_t(-1) : std::int16_t(cod);
        r.partita = m.nome;
        r.tipologia = sc::evento_tipologia(codice);
        r.evento = sc::evento_valore(codice);
        r.quota = m.testi_quote[std::size_t(g.indice_evento(k, i))];
    }
    print::ordina_SCOMMESSA(righe, 1, p);
    // Read from the last record to the first: ascending match code, no code first.
    QList<QStringList> linee;
    for (int i = p; i >= 1 && linee.size() < righe_video; --i) {
        const print::riga_stampa& r = righe[i];
        const qsizetype trattino = r.partita.indexOf(QLatin1Char('-'));
        const QString a = trattino < 0 ? r.partita : r.partita.left(trattino);
        const QString b = trattino < 0 ? QString() : r.partita.mid(trattino + 1);
        linee << QStringList{r.palinsesto, r.codice < 0 ? QStringLiteral("...") : fmt::format(r.codice, QStringLiteral("0000")),
                             a, b, r.tipologia, r.evento, r.quota};
    }
    video_->mostra(n, soldi, linee);
}

void frmvelmora::svuota_campi_video() { video_->svuota(); }

void frmvelmora::Command15_Click() {
    if (!pic_video->isVisible()) return;
    FinestraBloccata b(this);
    pic_video->hide();
    for (const auto& [w, visibile] : visibili_prima_video_) w->setVisible(visibile);
    visibili_prima_video_.clear();
    svuota_campi_video();
    const QSize prima = size();
    setFixedSize(dimensioni_prima_video_);
    if (QMdiSubWindow* s = shell::cornice(this)) s->resize(size() + (s->size() - prima));
    DoEventsOra();
}

} // namespace vm::ui::scommessa
