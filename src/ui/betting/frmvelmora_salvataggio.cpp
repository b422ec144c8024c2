// Saving the football system of the betting window (scrivi_dati) and the "Salva Scommessa"
// button. The record is filled from what the window holds as data: the choice of the last
// search, the system table, the picks, the bets in force and their stakes, the filter tables.
// Captions are copied only where the file keeps them as texts (the panel's figures), never read
// back to decide anything.
#include "ui/betting/frmvelmora.h"

#include "core/analysis/elenco_coppe.h"
#include "core/betting/scommessa_salvata.h"
#include "core/betting/selezioni.h"
#include "core/betting/sistema_calcio.h"
#include "core/filters/tabelle_and_link.h"
#include "core/programma/stato.h"
#include "ui/shared/Form_scelta_camp.h"
#include "core/text/formats.h"
#include "ui/betting/sistemi_salvati.h"
#include "ui/common/attesa.h"
#include "ui/common/flexgrid.h"
#include "ui/common/lavoro_finestra.h"
#include "ui/common/messaggi.h"
#include "ui/common/procedure.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/principale.h"
#include "core/translation/traduci.h"
#include "ui/common/registry.h"
#include "ui/shell/finestre.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QLabel>
#include <QPushButton>

namespace vm::ui::scommessa {

namespace sc = vm::scommessa;
namespace f = vm::ui::shell::finestre;

namespace {

QString tag_di(const QWidget* w) { return w->property("Tag").toString(); }

// Field "n" of a row of the system table (fields are created in the order "1" to "177").
QVariant campo_n(const vm::db::Row& r, int n) { return r.value(n - 1); }

// The caption of a window, on its frame too when it has one.
void imposta_titolo(QWidget* w, const QString& titolo) {
    w->setWindowTitle(titolo);
    if (auto* c = shell::cornice(w)) c->setWindowTitle(titolo);
}

// The inner size of a window, its frame following.
void dimensiona(QWidget* w, const QSize& dentro) {
    const QSize prima = w->size();
    w->resize(dentro);
    if (auto* c = shell::cornice(w)) c->resize(dentro + (c->size() - prima));
}

sc::Campo campo(const QVariant& v) {
    if (v.isNull()) return std::nullopt;
    return v.toString();
}

} // namespace

void frmvelmora::registra_sistema_calcio() {
    registra_tipo(
        sc::sistema_calcio,
        [] {
            auto* w = Registry::instance().find<frmvelmora>(f::frmvelmora::id);
            if (!w) return Salvataggio{};
            return salvataggio_di(w, [s = w->sistema_in_memoria()](const std::filesystem::path& file) {
                return sc::salva_sistema_calcio(s, file);
            });
        },
        &frmvelmora::apri_sistema);
}

namespace {
// The football kind is known to the saved-systems window from the start.
const bool registrato = (frmvelmora::registra_sistema_calcio(), true);
} // namespace

bool frmvelmora::apri_sistema(const QString& nome) {
    const auto& stato = vm::programma::stato();
    const auto file = sc::file_di(stato.percorso_sistemi.toStdString(), sc::famiglia_sistemi(), nome, sc::sistema_calcio);
    // Parsed whole first: a damaged file changes nothing.
    sc::SistemaCalcio s;
    try {
        s = sc::carica_sistema_calcio(file);
    } catch (const std::exception& e) {
        msgbox(vm::lingua::traduci(QStringLiteral("Il file della Scommessa è danneggiato:")) + QLatin1Char('\n') +
                   QString::fromStdString(file.filename().string()),
               QMessageBox::Critical);
        return false;
    }
    auto* m = shell::principale();
    if (!m) return false;
    const QString titolo = m->windowTitle();
    const QString nome_sistema = m->Tag;
    const QPointer<frmvelmora> aperta = Registry::instance().find<frmvelmora>(f::frmvelmora::id);
    m->mnusccalcio_Click();
    // The bet open kept (its work asked for and answered No): nothing is opened over it.
    if (aperta && aperta == Registry::instance().find<frmvelmora>(f::frmvelmora::id)) return false;
    shell::imposta_titolo_principale(titolo);  // the caption and the printouts name the system reopened
    m->Tag = nome_sistema;
    auto* scelta = Registry::instance().find<vm::ui::analisi::Form_scelta_camp>(f::Form_scelta_camp::id);
    auto* w = Registry::instance().find<frmvelmora>(f::frmvelmora::id);
    if (!scelta || !w) return true;  // the open bet was closed for it

    // What lies outside this window: the chooser and templist.dat.
    for (std::size_t i = 0; i < s.campionati.size(); ++i) {
        // Each set as a user's choice is, so the chooser's own handling runs.
        scelta->Check1[i]->setChecked(s.campionati[i].spuntato == 1);
        scelta->Check1_Click(int(i));
        const int g = s.giornata(int(i));
        if (g > 0 && g <= scelta->cmbgior_camp[i]->count()) {
            scelta->cmbgior_camp[i]->setCurrentIndex(g - 1);
            emit scelta->cmbgior_camp[i]->activated(g - 1);
        }
    }
    if (s.stagione_a < scelta->CMBCAMPIONATOB->count()) scelta->CMBCAMPIONATOB->setCurrentIndex(s.stagione_a);
    if (s.stagione_da < scelta->CMBCAMPIONATOB2->count()) scelta->CMBCAMPIONATOB2->setCurrentIndex(s.stagione_da);
    QList<vm::analisi::PartitaScelta> coppe;
    for (const auto& r : s.partite_coppa) coppe.append({r[0], r[1], r[2], r[3], r[4], r[5], r[6]});
    if (s.coppe) {
        vm::analisi::scrivi_templist(stato.percorso_archivi.toStdString() + "templist.dat", coppe);
        scelta->imposta_partite_scelte(coppe);
        if (s.stagione_coppe < scelta->CMBCAMPIONATOB3->count()) scelta->CMBCAMPIONATOB3->setCurrentIndex(s.stagione_coppe);
    }
    scelta->Check1[45]->setChecked(s.coppe);
    scelta->imposta_analisi_per_giornata(s.analisi_per_giornata);
    scelta->txtData->setText(s.data_analisi);
    scelta->cmbGG->setCurrentText(s.giorni_analisi);

    // The chooser serves as the progress window while the search runs again.
    const QString titolo_scelta = scelta->windowTitle();
    const QSize dimensione_scelta = scelta->size();
    dimensiona(scelta, scelta->pic_bigprogress->size() + QSize(fmt::twips(350), fmt::twips(650)));
    centra_form(scelta);
    imposta_titolo(scelta, vm::lingua::traduci(QStringLiteral("Lettura Dati Scommessa")));
    for (QLabel* l : scelta->lblmsgprogress) l->setText(vm::lingua::traduci(QStringLiteral("Lettura dati in corso")));
    scelta->pic_bigbarra->resize(0, scelta->pic_bigbarra->height());
    scelta->Picture6->hide();
    scelta->pic_bigprogress->raise();
    scelta->pic_bigprogress->show();
    DoEventsOra();
    const QPointer<vm::ui::analisi::Form_scelta_camp> resta(scelta);
    w->Command6_Click(scelta->scelta());
    w->applica_sistema(s);
    // What it holds now is the file's: nothing to lose until it changes.
    lavoro_salvato(w);
    // Left loaded behind the betting window, ready to serve as the chooser again.
    if (resta) {
        resta->pic_bigprogress->hide();
        resta->Picture6->show();
        imposta_titolo(resta, titolo_scelta);
        dimensiona(resta, dimensione_scelta);
        centra_form(resta);
    }
    return true;
}

namespace {

// The rows of section 6 land on the rows of the new search by order number only when the
// search found the saved matches in their saved places: as many rows, and each picked row's
// order number holding the match that its saved cells name.
bool stessa_disposizione(const sc::SistemaCalcio& s, const QList<vm::db::Row>& righe) {
    if (s.righe.size() != righe.size()) return false;
    QHash<int, QString> partita_di;  // order number -> "home-away" of the new search
    for (const auto& r : righe) partita_di.insert(r.value(2).toInt(), r.value(0).toString() + QLatin1Char('-') + r.value(1).toString());
    for (const auto& riga : s.righe) {
        for (int k = 0; k < sc::campi_quota; ++k) {
            if (!riga.quote[std::size_t(k)]) continue;
            const int colonna = 87 + k - 85;
            const bool trovata = std::any_of(s.celle.begin(), s.celle.end(), [&](const sc::CellaSalvata& c) {
                return c.colonna == colonna && c.partita == partita_di.value(riga.ordine) && c.quota == riga.quote[std::size_t(k)];
            });
            if (!trovata) return false;
        }
    }
    return true;
}

} // namespace

void frmvelmora::applica_sistema(const sc::SistemaCalcio& s) {
    if (!tabella_tmp.aperta()) return;
    // The progress band; the steps are the rows, the saved cells and the saved bets.
    const qsizetype passi = std::max<qsizetype>(
        1, s.righe.size() + s.celle.size() + (s.generazione ? s.generazione->scommesse.size() : 0));
    qsizetype fatti = 0;
    const auto avanza = [&](qsizetype n) {
        fatti += n;
        const int larghezza = pic_bigest->width();
        pic_bigbarra->resize(int(qint64(larghezza) * std::min(fatti, passi) / passi), pic_bigest->height());
        DoEvents();
    };
    for (QLabel* l : lblmsgprogress) l->setText(QStringLiteral("Inizializzazione Scommesse"));
    pic_bigbarra->resize(1, pic_bigest->height());
    pic_bigprogress->move((width() - pic_bigprogress->width()) / 2, pic_bigprogress->y());
    pic_bigprogress->raise();
    pic_bigprogress->show();
    DoEventsOra();

    auto& db = tabella_tmp.database();
    const auto righe = db.select(QStringLiteral("SELECT [1], [2], [171] FROM tmp"));
    QStringList campi, nulli;
    for (int k = 0; k < sc::campi_quota; ++k) {
        campi << QStringLiteral("[%1] = ?").arg(87 + k);
        nulli << QStringLiteral("[%1] = NULL").arg(87 + k);
    }
    campi << QStringLiteral("[172] = ?") << QStringLiteral("[177] = ?");
    nulli << QStringLiteral("[172] = NULL") << QStringLiteral("[177] = NULL");
    db.exec(QStringLiteral("UPDATE tmp SET %1").arg(nulli.join(QStringLiteral(", "))));
    if (stessa_disposizione(s, righe)) {
        // Codes and schedule numbers of matches without picks come back only this way.
        const QString sql = QStringLiteral("UPDATE tmp SET %1 WHERE [171] = ?").arg(campi.join(QStringLiteral(", ")));
        const auto valore = [](const sc::Campo& c) { return c ? QVariant(*c) : QVariant(); };
        db.begin();
        for (const auto& r : s.righe) {
            QVariantList v;
            for (const auto& q : r.quote) v << valore(q);
            v << valore(r.codice) << valore(r.palinsesto) << r.ordine;
            db.exec(sql, v);
        }
        db.commit();
    }
    avanza(s.righe.size());

    QStringList mancanti;
    if (!verifica_partite_scommessa(s, &mancanti)) return;
    avanza(s.celle.size());
    sc::applica_filtro(s, vm::filtri::tabelle_and_link());
    cmbbonus->setCurrentIndex(s.pos_bonus);
    cmbtassap->setCurrentIndex(s.pos_tassa);
    cmbScomm->setCurrentIndex(s.pos_puntata);
    popola_griglia_tot(false);
    aggiorna_prospetto();
    // The bets again through the engine, then the stabilised stakes they had: the saved bets
    // of a vanished match are dropped, and the stakes go back only onto the very bets saved.
    std::optional<sc::GenerazioneSalvata> g = s.generazione;
    if (g) sc::togli_scommesse_di(*g, mancanti);
    if (g && !integrali_) {
        genera();
        aggiorna_prospetto();
    }
    // Saved with the filter's result shown: the same filter keeps the same bets again.
    if (g && g->filtro_applicato && integrali_) controllo_filtro(false);
    const auto stesse_scommesse = [this, &g] {
        if (std::size_t(g->scommesse.size()) != integrali_->scommesse()) return false;
        for (qsizetype k = 0; k < g->scommesse.size(); ++k)
            if (g->scommesse[k].codice != scommesse_[k].codice) return false;
        return true;
    };
    if (g && g->multipli_di_3 && integrali_ && !g->scommesse.isEmpty() && stesse_scommesse()) {
        std::vector<float> importi;
        for (const auto& b : g->scommesse) importi.push_back(b.importo);
        cmbstabilizza->setCurrentIndex(*g->multipli_di_3 ? 1 : 0);
        tieni_prospetto_iniziale();
        mostra_stabilizzazione(importi);
    }
    if (g && g->filtro_applicato) {
        Label8[0]->setText(vm::lingua::traduci(QStringLiteral("Scommesse Filtrate N.")) + QLatin1Char(' '));
        cmdtabulato->setProperty("Tag", QStringLiteral("filtrate"));
    }
    avanza(passi);
    pic_bigprogress->hide();
    disegna();
}

void frmvelmora::Command9_Click() {
    CursoreAttesa attesa;
    nuovosistema(sc::sistema_calcio);
}

sc::SistemaCalcio frmvelmora::sistema_in_memoria() {
    sc::SistemaCalcio s;
    if (!scelta_ || !tabella_tmp.aperta())
        throw std::runtime_error("no system in memory");
    const auto& scelta = *scelta_;

    // Sections 1 to 4: the choice the search ran with.
    for (std::size_t i = 0; i < s.campionati.size(); ++i) {
        const auto& c = scelta.campionati[i];
        s.campionati[i].spuntato = c.spuntato ? 1 : 0;
        s.campionati[i].giornata = c.giornata > 0 ? QString::number(c.giornata) : QString();
    }
    s.coppe = scelta.coppe;
    if (s.coppe) {
        // The matches whose figures the search computed, whatever the choosers confirmed since.
        for (const auto& p : scelta.partite_coppa)
            s.partite_coppa.append({p.competizione, p.stagione, p.file, p.numero, p.data, p.squadra_a, p.squadra_b});
        s.stagione_coppe = int(scelta.stagione_coppe);
    }
    s.stagione_a = int(scelta.stagione_a);
    s.stagione_da = int(scelta.stagione_da);

    // Sections 5 to 7: the system table by order number and the picks.
    auto& db = tabella_tmp.database();
    const auto righe = db.select(QStringLiteral("SELECT * FROM tmp ORDER BY [171] ASC"));
    for (const auto& r : righe) {
        sc::RigaSalvata riga;
        for (int k = 0; k < sc::campi_quota; ++k) riga.quote[std::size_t(k)] = campo(campo_n(r, 87 + k));
        riga.ordine = campo_n(r, 171).toInt();
        riga.codice = campo(campo_n(r, 172));
        riga.palinsesto = campo(campo_n(r, 177));
        s.righe.append(riga);
        s.eventi_selezionati.append(riga.ordine >= 0 && riga.ordine < eventi_selezionati.size() ? eventi_selezionati[riga.ordine] : 0);
    }
    const auto partite = sc::Selezioni(db).partite();
    const auto conta = sc::conta(partite);
    s.partite_in_gioco = conta.partite;
    s.eventi_scelti = conta.eventi;

    // Sections 8 to 10: the money lists, the panel's texts, the buttons.
    s.pos_bonus = cmbbonus->currentIndex();
    s.pos_tassa = cmbtassap->currentIndex();
    s.pos_puntata = cmbScomm->currentIndex();
    s.testo_scommesse = lblscomgen->text();
    s.testo_totale = lbltotoalescomm[0]->text();
    s.tag_totale = tag_di(lbltotoalescomm[0]);
    const auto bottoni = pulsanti_stato();
    for (std::size_t i = 0; i < bottoni.size(); ++i) s.pulsanti[i] = bottoni[i]->isEnabled();

    // Sections 11 and 13: the bets in force.
    if (integrali_ && !scommesse_.isEmpty()) {
        sc::GenerazioneSalvata g;
        // The bets in force are the filter's result when "Filtro And/Link" left its mark on
        // the printout button; never the caption, which the language switch translates.
        g.filtro_applicato = tag_di(cmdtabulato) == QLatin1String("filtrate");
        g.vincita_minima = lblvinmin->text();
        g.vincita_massima = lblvinmax->text();
        g.resa_massima = lblresamax->text();
        g.resa_minima = lblresamin->text();
        g.tag_tabulato = tag_di(cmdtabulato);
        if (g.tag_tabulato.isEmpty()) g.tag_tabulato = QStringLiteral("integrali");
        const auto& gen = *integrali_;
        for (int m = 1; m <= gen.partite(); ++m) {
            const auto& p = gen.partita_in_gioco(m);
            g.max_eventi_partita = std::max(g.max_eventi_partita, int(p.eventi.size()));
            g.codice_partita << p.codice_partita;
            g.palinsesto << p.palinsesto;
            std::array<int, sc::slot_eventi> slot{};
            for (std::size_t e = 0; e < p.eventi.size() && e < slot.size(); ++e) slot[e] = p.eventi[e];
            g.eventi.append(slot);
            g.nome << p.nome;
            g.ordine << p.ordine;
        }
        if (stabilizzata()) g.multipli_di_3 = cmbstabilizza->currentIndex() == 1;
        for (qsizetype k = 0; k < scommesse_.size(); ++k) {
            const auto& b = scommesse_[k];
            sc::ScommessaSalvata sv{b.codice, b.quota_totale, 0.0f, b.quote_testo, QString()};
            if (stabilizzata() && k + 1 < importi_stabilizzati_.size()) sv.importo = importi_stabilizzati_[k + 1];
            if (k < g.palinsesto.size()) sv.palinsesto = g.palinsesto[k];
            g.scommesse.append(sv);
        }
        s.generazione = std::move(g);
    }

    // Section 12: the AND/LINK filter.
    sc::prendi_filtro(vm::filtri::tabelle_and_link(), s);

    // Section 14: the analysis mode and date of the choice.
    s.analisi_per_giornata = !scelta.per_data;
    s.data_analisi = scelta.data.isValid() ? scelta.data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    s.giorni_analisi = QString::number(scelta.giorni);

    // Section 15: the picked cells, in grid order.
    for (int riga = 2; riga < MSFlexGrid1->Rows(); ++riga) {
        const int ordine = ordine_riga(riga);
        const auto it = std::find_if(righe.begin(), righe.end(),
                                     [ordine](const auto& r) { return campo_n(r, 171).toInt() == ordine; });
        if (ordine <= 0 || it == righe.end()) continue;
        for (int colonna = 2; colonna <= 65; ++colonna) {
            const QVariant q = campo_n(*it, 84 + colonna + 1);
            if (q.isNull()) continue;
            s.celle.append({campo_n(*it, 1).toString() + QLatin1Char('-') + campo_n(*it, 2).toString(),
                            colonna, campo(q), campo(campo_n(*it, 172)), campo(campo_n(*it, 177))});
        }
    }
    return s;
}

bool frmvelmora::verifica_partite_scommessa(const sc::SistemaCalcio& s, QStringList* mancanti) {
    // The search may have found other matches than the saved ones: the picks follow the team
    // names of the saved cells, not the order numbers.
    auto& db = tabella_tmp.database();
    QStringList nulli;
    for (int k = 0; k < sc::campi_quota; ++k) nulli << QStringLiteral("[%1] = NULL").arg(87 + k);
    db.exec(QStringLiteral("UPDATE tmp SET %1").arg(nulli.join(QStringLiteral(", "))));
    const auto righe = db.select(QStringLiteral("SELECT [1], [2], [171] FROM tmp"));
    for (const auto& c : s.celle) {
        const auto it = std::find_if(righe.begin(), righe.end(), [&c](const vm::db::Row& r) {
            return r.value(0).toString() + QLatin1Char('-') + r.value(1).toString() == c.partita;
        });
        if (it == righe.end()) {
            const QString testo = vm::lingua::traduci(QStringLiteral("La partita")) + QLatin1Char(' ') + c.partita +
                                  QLatin1Char(' ') +
                                  vm::lingua::traduci(QStringLiteral("non è più presente in archivio. Aprire ugualmente la scommessa?"));
            if (!domanda(testo, TitoloMessaggio::Programma2012, this)) {
                lavoro_salvato(this);  // what it holds is a part of the file, left unopened
                cmdesci_Click();
                return false;
            }
            if (mancanti && !mancanti->contains(c.partita)) mancanti->append(c.partita);
            continue;
        }
        const auto valore = [](const sc::Campo& v) { return v ? QVariant(*v) : QVariant(); };
        db.exec(QStringLiteral("UPDATE tmp SET [%1] = ?, [172] = ?, [177] = ? WHERE [171] = ?").arg(c.colonna + 85),
                {valore(c.quota), valore(c.codice), valore(c.palinsesto), it->value(2)});
    }
    return true;
}

bool frmvelmora::scrivi_dati(const std::filesystem::path& file) {
    try {
        return sc::salva_sistema_calcio(sistema_in_memoria(), file);
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace vm::ui::scommessa
