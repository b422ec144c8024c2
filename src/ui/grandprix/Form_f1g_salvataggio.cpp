// Saving and reopening grand-prix systems through the saved-systems window ("nuf.dat", the
// format of core/grandprix/salvataggio_gp.h). The file is written whole beside its target; on
// reopening, the analysis runs again, the saved entries are laid on its table only when the
// table has the stored number of records and gives the stored drivers in play, and the bets,
// filter result and stakes are worked out again from the entries, never read from captions.
#include "ui/grandprix/Form_f1g.h"

#include "core/betting/scommessa_salvata.h"
#include "core/files/file_sicuri.h"
#include "core/filters/tabelle_and_link.h"
#include "core/grandprix/filtro_gp.h"
#include "core/grandprix/salvataggio_gp.h"
#include "core/programma/stato.h"
#include "core/text/formats.h"
#include "core/text/seqtext.h"
#include "core/translation/traduci.h"
#include "ui/betting/sistemi_salvati.h"
#include "ui/common/attesa.h"
#include "ui/common/flexgrid.h"
#include "ui/common/lavoro_finestra.h"
#include "ui/common/messaggi.h"
#include "ui/common/registry.h"
#include "ui/grandprix/Form_f1e.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace vm::ui::gp {

namespace {

namespace f = ui::shell::finestre;
namespace sc = vm::scommessa;
using vm::gp::SistemaGpSalvato;

// The records in the file's order: competition, then driver.
std::vector<int> ordine_file(const std::vector<vm::gp::RecordGp>& tabella) {
    // A default view is passed on purpose: the user's sort order and driver filter must not reach
    // the file, because saving and reopening pair entries with records by position in this order.
    return vm::gp::righe_visibili(tabella, vm::gp::VistaTabella{});
}

// The value is never the point: initialising this constant runs the registration at program start,
// before any window exists.
const bool registrato = (Form_f1g::registra_sistema_gp(), true);

} // namespace

// Two callbacks are handed over. The first looks the window up when called, not now, and returns
// an empty Salvataggio if there is none; the second is the static opener, which needs no window of
// this type to start from.
void Form_f1g::registra_sistema_gp() {
    vm::ui::scommessa::registra_tipo(
        sc::sistema_gp,
        [] {
            auto* w = Registry::instance().find<Form_f1g>(f::Form_f1g::id);
            if (!w) return vm::ui::scommessa::Salvataggio{};
            bool completo = false;
            QByteArray dati = vm::gp::scrivi_salvataggio_gp(w->sistema_in_memoria(), &completo);
            // The system is already serialised here, so the closure owns finished bytes and later
            // changes in the window do not alter what is written. If serialisation was incomplete,
            // the && stops before the disk is touched.
            return vm::ui::scommessa::salvataggio_di(w, [completo, dati = std::move(dati)](const std::filesystem::path& file) {
                return completo && vm::file::scrivi_sicuro(file, dati);
            });
        },
        &Form_f1g::apri_sistema);
}

void Form_f1g::Command9_Click() {
    CursoreAttesa attesa;
    vm::ui::scommessa::nuovosistema(sc::sistema_gp);
}

// Takes the snapshot in two parts: analysis, entries, stake boxes and filter are always filled in,
// while the bet fields are filled only when at least one bet is in force. ripristina reads the
// entries by the same slot numbers, so the two must change together.
SistemaGpSalvato Form_f1g::sistema_in_memoria() const {
    SistemaGpSalvato s;
    if (auto* e = Registry::instance().find<Form_f1e>(f::Form_f1e::id)) {
        for (const Form_f1e::Segnato& g : e->segnati())
            s.gran_premi.push_back({g.serie, g.stagione, g.gp.archivio, QString::number(g.gp.numero_gp), fmt::date(g.gp.data),
                                    g.gp.circuito});
        s.stagione = e->CMBCAMPIONATOB3->currentIndex();
    }
    const auto c = vm::gp::conta_gp(tabella_);
    s.record = int(tabella_.size());
    s.piloti = c.piloti;
    s.eventi = c.eventi;
    for (int i : ordine_file(tabella_)) {
        const vm::gp::RecordGp& r = tabella_[std::size_t(i)];
        // Slot 3 + e holds the odds of event e (the second event, e = 1, goes to slot 4), slot 7
        // the ordinal and slot 8 the driver's event code. A slot left empty means "not entered",
        // which stays distinct from a stored zero.
        std::array<std::optional<double>, 9> v{};
        for (std::size_t e = 0; e < r.quote.size(); ++e)
            if (r.quote[e]) v[3 + e] = double(*r.quote[e]);
        v[7] = r.ordinale;
        if (r.codice) v[8] = *r.codice;
        s.voci.push_back(v);
    }
    s.bonus = cmbbonus->currentIndex();
    s.tassa = cmbtassap->currentIndex();
    s.puntata = cmbScomm->currentIndex();
    s.testo_scommesse = lblscomgen->text();
    s.testo_totale = lbltotoalescomm0->text();
    s.tag_totale = lbltotoalescomm0->property("Tag").toString();
    // The position in this list is the position in s.pulsanti, so reordering it changes what each
    // stored flag means.
    const QPushButton* comandi[] = {Command10, Command11, Command12, Command8, Command13, Command14, Command9,
                                    Command3,  cmdvideo,  cmdtabulato};
    for (std::size_t k = 0; k < std::size(comandi); ++k) s.pulsanti[k] = comandi[k]->isEnabled();
    s.pulsanti[12] = cmdesci->isEnabled();  // 11, 12: the print panel's commands, not built here
    // A filter that let nothing pass leaves integrali_ set but holding zero bets; that counts as
    // no bets here.
    s.scommesse_presenti = integrali_ && integrali_->scommesse() > 0;
    const vm::filtri::TabelleAndLink& t = vm::filtri::tabelle_and_link();
    if (t.num_and_link[0] > 0) s.filtro = t;
    if (!s.scommesse_presenti) return s;
    s.filtrate = filtrate_;
    s.vincita_minima = lblvinmin->text();
    s.vincita_massima = lblvinmax->text();
    s.resa_massima = lblresamax->text();
    s.resa_minima = lblresamin->text();
    s.tabulato = filtrate_ ? QStringLiteral("filtrate") : QStringLiteral("integrali");
    s.max_eventi_pilota = integrali_->max_eventi_partita();
    s.stabilizzata = !importi_.empty();
    s.multipli_di_3 = s.stabilizzata && cmbstabilizza->currentIndex() == 1;
    // Bets are numbered from 1 but importi_ from 0: bet 1 takes importi_[0]. Without a
    // stabilisation the stake is stored as 0.
    for (std::size_t k = 1; k <= integrali_->scommesse(); ++k)
        s.scommesse.push_back({integrali_->codice_scommessa(k), integrali_->quota_totale(k),
                               s.stabilizzata ? importi_[k - 1] : 0.0f, integrali_->quote_testo(k)});
    for (const sc::PartitaInGioco& p : integrali_->partite_in_gioco()) {
        s.codici_piloti << p.codice_partita;
        // Starts zeroed, so a driver with fewer events than slots keeps 0 in the rest.
        std::array<int, vm::gp::slot_eventi_pilota> ev{};
        for (std::size_t j = 0; j < p.eventi.size() && j < ev.size(); ++j) ev[j] = p.eventi[j];
        s.eventi_piloti.push_back(ev);
        s.nomi << p.nome;
    }
    // p.ordine serves as an index into tabella_, and the list runs parallel to s.nomi.
    for (const sc::PartitaInGioco& p : integrali_->partite_in_gioco())
        s.campionati << tabella_[std::size_t(p.ordine)].campionato;
    return s;
}

bool Form_f1g::scrivi_dati(const std::filesystem::path& file) const {
    bool completo = false;
    const QByteArray dati = vm::gp::scrivi_salvataggio_gp(sistema_in_memoria(), &completo);
    return completo && vm::file::scrivi_sicuro(file, dati);
}

// Returns false while nothing has been replaced (damaged file, no main window, open bet kept) and
// true once the open bet has been closed, even if only the analysis could be shown.
bool Form_f1g::apri_sistema(const QString& nome) {
    const auto& stato = vm::programma::stato();
    const auto file = sc::file_di(stato.percorso_sistemi.toStdString(), sc::famiglia_sistemi(), nome, sc::sistema_gp);
    SistemaGpSalvato s;
    // Reading comes before any change to the program's state, so a failure here leaves the open
    // work as it was.
    try {
        s = vm::gp::leggi_salvataggio_gp(vm::seq::leggi_file_dati(file, vm::gp::limite_salvataggio_gp));
    } catch (const std::exception&) {
        msgbox(vm::lingua::traduci(QStringLiteral("Il file della Scommessa è danneggiato:")) + QLatin1Char('\n') +
                   QString::fromStdString(file.filename().string()),
               QMessageBox::Critical);
        return false;
    }
    auto* m = shell::principale();
    if (!m) return false;
    // Title and Tag are taken before nuovo_gran_premio and put back after it, so that the step
    // cannot leave them changed.
    const QString titolo = m->windowTitle();
    const QString nome_sistema = m->Tag;
    // The bet open kept (its picks asked for and answered No): nothing is opened over it.
    if (!m->nuovo_gran_premio()) return false;
    shell::imposta_titolo_principale(titolo);  // the caption and the printouts name the system reopened
    m->Tag = nome_sistema;
    auto* e = Registry::instance().find<Form_f1e>(f::Form_f1e::id);
    if (!e) return true;  // the open bet was closed for it
    std::vector<Form_f1e::Segnato> segnati;
    // The stored row is series, season, archive, number, date, circuit, while the inner structure
    // wants archive, date, circuit, number; hence the indices 2, 4, 5, 3. value() yields an empty
    // string for a short row instead of failing.
    for (const QStringList& r : s.gran_premi)
        segnati.push_back({r.value(0), r.value(1), {r.value(2), fmt::parseDate(r.value(4)), r.value(5), r.value(3).toInt()}});
    e->imposta_segnati(segnati, s.stagione);
    auto* w = Registry::instance().find<Form_f1g>(f::Form_f1g::id);
    if (!w || !w->isVisible()) return true;
    const bool ripristinato = w->ripristina(s);
    // What it holds now is the file's (or the analysis alone): nothing to lose until it changes.
    lavoro_salvato(w);
    if (!ripristinato)
        msgbox(vm::lingua::traduci(QStringLiteral(
                   "Il sistema salvato non corrisponde più agli archivi: viene aperta solo l'analisi dei Gran Premi.")),
               QMessageBox::Warning);
    return true;
}

// Works on a copy of the table and makes every check that can refuse before the first member is
// assigned, which is what keeps a false result free of side effects.
bool Form_f1g::ripristina(const SistemaGpSalvato& s) {
    if (s.record != int(tabella_.size()) || s.voci.size() != tabella_.size()) return false;
    std::vector<vm::gp::RecordGp> t = tabella_;
    const std::vector<int> ordine = ordine_file(t);
    // Entry i belongs to record ordine[i], not to record i: with ordine = {2, 0, 1} the first
    // entry goes to t[2]. An empty slot clears the value in the record.
    for (std::size_t i = 0; i < ordine.size(); ++i) {
        vm::gp::RecordGp& r = t[std::size_t(ordine[i])];
        const auto& v = s.voci[i];
        for (std::size_t e = 0; e < r.quote.size(); ++e)
            r.quote[e] = v[3 + e] ? std::optional<float>(float(*v[3 + e])) : std::nullopt;
        r.codice = v[8] ? std::optional<int>(int(*v[8])) : std::nullopt;
    }
    // The stored drivers in play must be those the entries put in play, in the same order.
    if (s.scommesse_presenti) {
        const auto piloti = vm::gp::piloti_in_gioco(t);
        if (std::size_t(s.nomi.size()) != piloti.size()) return false;
        for (std::size_t p = 0; p < piloti.size(); ++p)
            if (piloti[p].nome != s.nomi[qsizetype(p)]) return false;
    }
    tabella_ = std::move(t);
    {
        // Signals are blocked so that slots connected to these boxes do not run while the bets
        // still belong to the previous state.
        const QSignalBlocker a(cmbScomm), b(cmbbonus), c(cmbtassap);
        cmbbonus->setCurrentIndex(s.bonus);
        cmbtassap->setCurrentIndex(s.tassa);
        cmbScomm->setCurrentIndex(s.puntata);
    }
    // The filter tables are shared by the whole program and must be in place before
    // controllo_filtro reads them below.
    if (s.filtro) vm::filtri::tabelle_and_link() = *s.filtro;
    // Must precede the generation, since it drops the bets and stabilisation that the next lines
    // set up.
    scarta_scommesse();
    if (s.scommesse_presenti) {
        integrali_ = vm::gp::genera_gp(tabella_);
        if (integrali_ && s.filtrate) {
            integrali_ = integrali_->tenute(vm::gp::controllo_filtro(*integrali_, vm::filtri::tabelle_and_link()));
            filtrate_ = true;
        }
        // The stakes of a stabilisation belong to the stored bets: kept only when the same bets
        // come back.
        bool stesse = integrali_ && integrali_->scommesse() == s.scommesse.size();
        // Compares codes in order and stops at the first difference; a different sequence would
        // attach stakes to the wrong bets.
        for (std::size_t k = 0; stesse && k < s.scommesse.size(); ++k)
            stesse = integrali_->codice_scommessa(k + 1) == s.scommesse[k].codice;
        if (s.stabilizzata && stesse) {
            // Remembers the unit stake to return to when the stabilisation is dropped.
            indice_stake_iniziale_ = s.puntata;
            for (const auto& b : s.scommesse) importi_.push_back(b.importo);
            cmbstabilizza->setCurrentIndex(s.multipli_di_3 ? 1 : 0);
        }
    }
    carica_griglia();
    controllo_eventi_piloti();
    aggiorna_prospetto();
    return true;
}

} // namespace vm::ui::gp
