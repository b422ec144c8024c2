/*
 * Opens and saves betting systems of several kinds from one list window, by way of a table that
 * holds a writer and an opener for each kind number. nuovosistema notes the asking kind in
 * richiedente, and salva later picks the writer by it; apri goes by the kind of the chosen entry
 * instead. A save has two halves: the writer hands over a Salvataggio on the calling thread, then
 * its scrivi runs in the write queue and its salvato back on the application's thread, after a
 * successful write only.
 */
#include "ui/betting/frmapri.h"

#include "core/filters/tabelle_and_link.h"
#include "core/programma/stato.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "ui/betting/sistemi_salvati.h"
#include "core/files/scritture_in_coda.h"
#include "ui/common/lavoro_finestra.h"
#include "ui/common/attesa.h"
#include "ui/common/messaggi.h"
#include "ui/common/registry.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <map>

namespace vm::ui::scommessa {

VM_REGISTER_WINDOW(frmapri);

namespace f = vm::ui::shell::finestre;
namespace ss = vm::scommessa;
using fmt::twips;

namespace {

std::map<int, std::pair<Scrittore, Apertura>>& tipi()
{
    // Built at the first call, so a kind can be registered during static initialisation, whatever
    // the order of the source files.
    static std::map<int, std::pair<Scrittore, Apertura>> t;
    return t;
}

vm::ui::ModoElenco modo_sistemi()
{
    vm::ui::ModoElenco m;
    m.famiglia = ss::famiglia_sistemi();
    m.testi = {QStringLiteral("Elenco Scommesse"), QStringLiteral("Nome Scommessa"),
               QStringLiteral("Inserire il nome da dare alla Scommessa!"),
               QStringLiteral("Impossibile duplicare una Scommessa assegnandogli il suo stesso nome!"),
               QStringLiteral("La Scommessa scelta sarà eliminata. Confermi?"),
               QStringLiteral("Inserire un nome per la scommessa."),
               QStringLiteral("Esiste già una Scommessa con questo nome. Sovrascrivere?")};
    return m;
}

} // namespace

void registra_tipo(int tipo, Scrittore scrivi, Apertura apri) { tipi()[tipo] = {std::move(scrivi), std::move(apri)}; }
// For an unknown kind operator[] adds an empty pair, so the reference stays valid and the function
// in it tests false; apribile and salva rely on that test.
const Scrittore& scrittore(int tipo) { return tipi()[tipo].first; }
const Apertura& apertura(int tipo) { return tipi()[tipo].second; }

void nuovosistema(int tipo)
{
    CursoreAttesa c;
    QWidget* w = shell::mostra_figlia(f::frmapri::id);
    auto* a = qobject_cast<frmapri*>(w);
    if (!a)
        return;
    shell::sposta_figlia(w, twips(250), twips(250));
    a->Tag = QStringLiteral("nuovo");
    a->richiedente = tipo;
    a->iniz_frmapri();
    DoEventsOra();
}

frmapri::frmapri() : ElencoSalvati(modo_sistemi(), vm::programma::stato().percorso_sistemi.toStdString()) {}

bool frmapri::apribile(const ss::VoceSalvata& v) const { return bool(apertura(v.tipo)); }

void frmapri::apri(const ss::VoceSalvata& v)
{
    vm::filtri::azzera_filtri();
    // The caption and the name on the printouts go back to what was open if nothing opens.
    QPointer<shell::MDIForm1> principale = shell::principale();
    const QString titolo_prima = principale ? principale->windowTitle() : QString();
    const QString nome_prima = principale ? principale->Tag : QString();
    if (auto* p = principale.data()) {
        p->Tag = v.nome;
        shell::imposta_titolo_principale(vm::lingua::traduci(QStringLiteral("Velmora Zentar")) + QStringLiteral(" - ") +
                                         vm::lingua::traduci(QStringLiteral("Scommessa in linea:")) + QStringLiteral("   ") + v.nome);
    }
    hide();
    DoEventsOra();
    const Apertura apri_tipo = apertura(v.tipo);  // the opener may close this window
    QPointer<frmapri> io(this);
    // The opener can run for long and close windows, so the main window is tested again before its
    // old name and caption are put back.
    if (!apri_tipo(v.nome) && principale) {
        principale->Tag = nome_prima;
        shell::imposta_titolo_principale(titolo_prima);
    }
    if (io)
        close();
}

Salvataggio salvataggio_di(QWidget* finestra, std::function<bool(const std::filesystem::path& file)> scrivi)
{
    if (!finestra)
        return {};
    // The state of the work is taken here, when the writer is asked, and not when the write ends:
    // changes made in between are not part of what was written. The window may be gone by then,
    // hence the QPointer.
    return {std::move(scrivi), [w = QPointer<QWidget>(finestra), preso = lavoro_adesso(finestra)] {
                if (w)
                    lavoro_salvato(w, preso);
            }};
}

QFuture<bool> frmapri::salva(const QString& nome)
{
    const Scrittore& scrittore_tipo = scrittore(richiedente);
    const Salvataggio s = scrittore_tipo ? scrittore_tipo() : Salvataggio{};
    // Said over the program even when this window has gone meanwhile.
    const auto esito = [s](bool scritto) {
        if (!scritto)
            msgbox(QStringLiteral("Impossibile salvare la Scommessa."), QMessageBox::Critical);
        else if (s.salvato)
            s.salvato();
        return scritto;
    };
    // No writer for this kind, or one with nothing to write, counts as a failed save: the message
    // is shown at once and the future is already finished with false.
    if (!s.scrivi)
        return QtFuture::makeReadyFuture(esito(false));
    // Off the interface thread, through the ordered write queue; the name's other kinds deleted
    // only once it wrote.
    const int tipo = richiedente;
    // The task holds copies only and never this window, which may close or get another richiedente
    // before the queue reaches it.
    return vm::file::accoda_scrittura([scrivi = s.scrivi, cartella = cartella_sistemi_, nome, tipo] {
               if (!scrivi(ss::file_di(cartella, ss::famiglia_sistemi(), nome, tipo)))
                   return false;
               // Saving "A" as kind 2 where "A" exists as kind 1 writes the new file, then removes
               // the old one; a failed write has returned above, so kind 1 survives.
               ss::elimina_altri_tipi(cartella, ss::famiglia_sistemi(), nome, tipo);
               return true;
           })
        .then(qApp, esito);
}

void frmapri::salvato(const QString& nome)
{
    if (auto* p = shell::principale())
        p->Tag = nome;
}

void frmapri::riapri()
{
    close();
    // Put off to the event loop because the unload must not drop this window while its own method
    // is running; the lambda captures nothing and hangs on qApp, so it outlives the window.
    QTimer::singleShot(0, qApp, [] {
        Registry::instance().unload(f::frmapri::id);  // the next opening makes a fresh window
        if (auto* p = shell::principale())
            p->mnuapri_Click();
    });
}

} // namespace vm::ui::scommessa
