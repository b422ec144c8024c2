// The betting window's AND/LINK filter: "Filtro And/Link" opens the editor form_ANDLINK2 on the
// integral bets, and the editor's "Applica Filtro" comes back to controllo_filtro, which keeps the
// bets that pass the program's one judge (vm::filtri::ValutatoreAndLink) and shows the summary
// for them through the summary panel of frmvelmora_prospetto.cpp.
#include "ui/betting/frmvelmora.h"

#include "core/filters/editore.h"
#include "core/filters/filtro_scommesse.h"
#include "core/translation/traduci.h"
#include "ui/common/attesa.h"
#include "ui/common/flexgrid.h"
#include "ui/common/procedure.h"
#include "ui/filters/form_ANDLINK.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/principale.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace vm::ui::scommessa {

namespace fl = vm::filtri;

namespace {

// The betting window as the editor's host: its matches in play and their events.
class OspiteFiltro : public filtri::OspiteAndLink {
public:
    // Holds only a reference, so the window must outlive this host; the window keeps it in
    // ospite_filtro_.
    explicit OspiteFiltro(frmvelmora& w) : w_(w) {}
    // Zero while the window has no integral bets, matching the empty list of righe_and_link().
    int partite_and_link() const override { return w_.integrali() ? w_.integrali()->partite() : 0; }
    std::vector<filtri::RigaAndLink> righe_and_link() const override {
        std::vector<filtri::RigaAndLink> righe;
        const vm::scommessa::Integrali* g = w_.integrali();
        if (!g) return righe;
        const auto editore = vm::scommessa::righe_editore(*g);
        for (int m = 1; m <= g->partite(); ++m) {
            filtri::RigaAndLink r;
            // Matches count from 1 and the editor's rows from 0, so match 1 takes editore[0]. A
            // match past righe_editore_and_link keeps empty team names but still carries its
            // events.
            if (m <= vm::scommessa::righe_editore_and_link) {
                r.casa = editore[std::size_t(m - 1)].casa;
                r.fuori = editore[std::size_t(m - 1)].fuori;
            }
            for (int codice : g->partita_in_gioco(m).eventi) r.eventi.push_back({fl::testo_evento(codice), codice});
            righe.push_back(std::move(r));
        }
        return righe;
    }
    QWidget* finestra_and_link() override { return &w_; }
    // With false, controllo_filtro also redraws the heading and the summary.
    void applica_and_link() override { w_.controllo_filtro(false); }

private:
    frmvelmora& w_;
};

// Name of the dynamic property on cmdtabulato that records which bets are in force, "integrali" or
// "filtrate".
const char* const tag = "Tag";

} // namespace

void frmvelmora::crea_controlli_filtro() {
    // Must exist before carica_partite(), which dereferences it to open the editor.
    ospite_filtro_ = std::make_shared<OspiteFiltro>(*this);
    connect(Command8, &QPushButton::clicked, this, &frmvelmora::Command8_Click);
    // "Integrali" brings the integral bets back under their own heading.
    connect(Command12, &QPushButton::clicked, this, [this] {
        Label8[0]->setText(vm::lingua::traduci(QStringLiteral("Scommesse Generate   N.")));
        cmdtabulato->setProperty(tag, QStringLiteral("integrali"));
    });
}

// Generates the bets and refreshes the summary before opening the editor, so the editor lists the
// matches of the current integrali_. False when generation was cancelled, left no bets, or the
// editor did not open.
bool frmvelmora::carica_partite() {
    genera();
    aggiorna_prospetto();
    if (generazione_annullata || !integrali_) return false;
    return filtri::form_ANDLINK::apri(filtri::variante_scommessa, *ospite_filtro_) != nullptr;
}

void frmvelmora::Command8_Click() {
    // Leaves before the wait cursor is set, since each override cursor needs its own restore.
    if (!tabella_tmp.aperta()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    DoEvents();
    {
        FinestraBloccata b(shell::principale());
        vista_integrali();
        cmdtabulato->setProperty(tag, QStringLiteral("filtrate"));
        pic_bigprogress->move((width() - pic_bigprogress->width()) / 2, Picture4->y());
        pic_bigprogress->show();
        pic_bigprogress->raise();
        const bool q = Command19->isEnabled(), p = Command20->isEnabled();
        Command19->setEnabled(false);
        Command20->setEnabled(false);
        MSFlexGrid1->setEnabled(false);
        Label8[0]->setText(vm::lingua::traduci(QStringLiteral("Scommesse Generate   N.")));
        // The editor, when it opens, hides this window until it is left.
        carica_partite();
        // Cleared only now, because carica_partite() tests it to tell a cancelled generation.
        generazione_annullata = false;
        pic_bigprogress->hide();
        Command19->setEnabled(q);
        Command20->setEnabled(p);
        MSFlexGrid1->setEnabled(true);
    }
    QApplication::restoreOverrideCursor();
    DoEvents();
}

// Replaces integrali_ with the bets that pass, then rebuilds scommesse_ from it. A true flag skips
// the heading and the summary, while the bets and Command13 are still updated.
void frmvelmora::controllo_filtro(bool flag) {
    if (!integrali_) return;
    // Read before the window is disabled: in Qt a child of a disabled widget reports itself
    // disabled, and both buttons would then stay off at the end.
    const bool q = Command19->isEnabled(), p = Command20->isEnabled();
    setEnabled(false);
    {
        // The freeze ends with this block, so the progress panel can be painted by the DoEvents()
        // that follows.
        FinestraBloccata b(shell::principale());
        const QString testo = vm::lingua::traduci(QStringLiteral("Applicazione Filtro"));
        for (QLabel* l : lblmsgprogress) l->setText(testo);
        testi_progresso_ = {testo};
        pic_bigprogress->move((width() - pic_bigprogress->width()) / 2, Picture4->y());
        pic_bigprogress->show();
        pic_bigprogress->raise();
        Command19->setEnabled(false);
        Command20->setEnabled(false);
        MSFlexGrid1->setEnabled(false);
    }
    DoEvents();

    // Any stabilisation is dropped: the kept bets are at the unit stake.
    importi_stabilizzati_ = {0.0f};
    tag_Command13_.clear();
    // The input is whatever integrali_ holds now, including the result of an earlier filter; it is
    // replaced only once the call returns. The callback yields to the event loop, and the disabled
    // window keeps the user from starting another command on it meanwhile.
    integrali_ = fl::filtra_integrali(fl::tabelle_and_link(), *integrali_, [this](std::size_t fatti, std::size_t totale) {
        // Multiplied in 64 bits before dividing, so the share is not truncated to zero: 250 of
        // 1000 on a 400 pixel track gives 100. totale must not be zero.
        pic_bigbarra->resize(int(qint64(pic_bigest->width()) * qint64(fatti) / qint64(totale)), pic_bigbarra->height());
        DoEvents();
    });
    cmdtabulato->setProperty(tag, QStringLiteral("filtrate"));  // the bets in force are the filtered ones
    scommesse_.clear();
    scommesse_.reserve(qsizetype(integrali_->scommesse()));
    // Bets are numbered from 1, so the last index equals the count.
    for (std::size_t k = 1; k <= integrali_->scommesse(); ++k)
        scommesse_.append({integrali_->codice_scommessa(k), integrali_->quota_totale(k), integrali_->quote_testo(k)});

    if (!flag) {
        Label8[0]->setText(vm::lingua::traduci(fl::tabelle_and_link().num_and_link[0] >= 1 ? QStringLiteral("Scommesse Filtrate N.")
                                                                                          : QStringLiteral("Scommesse Generate   N.")) +
                           QLatin1Char(' '));
        vista_integrali();
        aggiorna_prospetto();
        // With no bet kept, the figures are emptied after the summary refresh.
        if (integrali_->scommesse() == 0) svuota_figure();
    }
    // Needs at least two bets: one kept bet leaves it disabled.
    Command13->setEnabled(integrali_->scommesse() > 1);
    setEnabled(true);
    pic_bigprogress->hide();
    Command19->setEnabled(q);
    Command20->setEnabled(p);
    MSFlexGrid1->setEnabled(true);
}

} // namespace vm::ui::scommessa
