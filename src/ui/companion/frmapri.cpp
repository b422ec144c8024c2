/*
 * Gives the companion's two lists of saved files what sets each apart: a ModoElenco with suffix,
 * texts, name rule and menu, and overrides that hand the work to the GruppoInMemoria held in q1_.
 * Opening runs from the file through leggi_intero to the owner, so a file that cannot be parsed
 * stops before the owner is touched. Saving passes the owner's future back, and the saved name
 * goes to the owner through nomina. Both windows delete themselves on closing, so whatever has to
 * happen later must hold a guarded pointer or rely on the owner alone.
 */
#include "ui/companion/frmapri.h"

#include "core/companion/gruppo_quote.h"
#include "core/companion/videata_salvata.h"
#include "core/programma/stato.h"
#include "core/text/seqtext.h"
#include "core/translation/traduci.h"
#include "ui/common/attesa.h"
#include "ui/common/messaggi.h"
#include "ui/common/registry.h"
#include "ui/companion/Form_qorv3.h"
#include "ui/companion/finestre.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace vm::ui::compagno {

namespace ss = vm::scommessa;
namespace cq = vm::compagno;

namespace {

std::filesystem::path sistemi() { return vm::programma::stato().percorso_sistemi.toStdString(); }

ModoElenco modo_gruppi()
{
    ModoElenco m;
    m.famiglia = {ss::TipoSalvato{QStringLiteral(".qorv"), QString(), true}};
    // The texts are told apart by position alone, so a new or dropped one shifts the meaning of
    // those after it. modo_videate fills the same seven places.
    m.testi = {QStringLiteral("Elenco Gruppi Quote"), QStringLiteral("Nome Sistema"),
               QStringLiteral("Inserire il nome da dare al sistema!"),
               QStringLiteral("Impossibile duplicare un sistema assegnandogli il suo stesso nome!"),
               QStringLiteral("Il sistema scelto sarà eliminato. Confermi?"),
               QStringLiteral("Inserire un nome per la scommessa."),
               QStringLiteral("Esiste già una Scommessa con questo nome. Sovrascrivere?")};
    m.nomi = Qt::CaseInsensitive;
    m.nome_rinomina_valido = &nome_rinomina_compagno;
    m.menu = menu_duplica | menu_rinomina | menu_fusione | menu_invia | menu_importa | menu_elimina | menu_tutti;
    return m;
}

ModoElenco modo_videate()
{
    ModoElenco m;
    m.famiglia = {ss::TipoSalvato{QStringLiteral(".vid"), QString(), true}};
    // The third and fourth places are held by empty strings: the fourth is the refusal to
    // duplicate, and this list's menu has no menu_duplica. Leaving them out would move the delete
    // question into the wrong place.
    m.testi = {QStringLiteral("Elenco Salvataggi"), QStringLiteral("Nome Sistema"), QString(), QString(),
               QStringLiteral("Il sistema scelto sarà eliminato. Confermi?"), QStringLiteral("Inserire un nome per il file."),
               QStringLiteral("Esiste già un file con questo nome. Sovrascrivere?")};
    m.nomi = Qt::CaseInsensitive;
    m.nome_rinomina_valido = &nome_rinomina_compagno;
    m.menu = menu_rinomina | menu_elimina | menu_tutti;
    return m;
}

// The file parsed whole by `leggi`; one that cannot be read within `limite` or parsed is
// reported with the text `danneggiato` and its name, and nothing comes back.
template <class Leggi>
auto leggi_intero(const std::filesystem::path& file, qint64 limite, Leggi leggi, const QString& danneggiato, QWidget* finestra)
    -> std::optional<decltype(leggi(QByteArray()))>
{
    // Only DamagedFile is turned into a message; another exception passes through to the caller.
    // The text is translated here, so callers pass it untranslated.
    try {
        return leggi(vm::seq::leggi_file_dati(file, limite));
    } catch (const vm::seq::DamagedFile&) {
        msgbox(vm::lingua::traduci(danneggiato) + QLatin1Char(' ') + QString::fromStdString(file.filename().string()),
               QMessageBox::Critical, QMessageBox::Ok, TitoloMessaggio::Programma, finestra);
        return std::nullopt;
    }
}

void finestra_di(QWidget* w)
{
    // CustomizeWindowHint drops the default decorations, which leaves a title bar without a close
    // button. Changing the flags hides a widget already on screen, so this belongs in the
    // constructors, before the window is shown.
    w->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    w->setAttribute(Qt::WA_DeleteOnClose);
}

} // namespace

// Looks at each UTF-16 unit and stops at the first one outside the set. "Serie-A" passes, "Serie
// A" fails at the space, and "Forlì" fails at the last letter, because only ASCII ranges are
// compared. An empty name is refused first, since the loop alone would let it through.
bool nome_rinomina_compagno(const QString& nome)
{
    if (nome.isEmpty())
        return false;
    for (const QChar c : nome) {
        const char16_t u = c.unicode();
        const bool ok = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '-' || u == '@';
        if (!ok)
            return false;
    }
    return true;
}

// ---------------------------------------------------------------- Elenco Gruppi Quote

frmapri::frmapri(GruppoInMemoria& proprietario)
    : ElencoSalvati(modo_gruppi(), sistemi(), proprietario.finestra()), q1_(proprietario)
{
    finestra_di(this);
    // Its panels speak of the group of odds, not of a bet.
    Label2->setText(vm::lingua::traduci(QStringLiteral("Selezionare il Gruppo dall'elenco e cliccare su apri.")));
    Label1->setText(vm::lingua::traduci(QStringLiteral("Inserire il nome per il Gruppo")));
    Label3->setText(vm::lingua::traduci(QStringLiteral("Selezionare il Gruppo da importare e cliccare su Importa")));
    Command4->setText(vm::lingua::traduci(QStringLiteral("&Salva")));
}

void frmapri::apri(const ss::VoceSalvata& v)
{
    const auto file = ss::file_di(cartella_sistemi_, modo().famiglia, v.nome, 0);
    // Parsed whole before anything changes: a damaged group leaves the one in memory and qorv.dat.
    const auto g = leggi_intero(file, cq::limite_file_gruppo, &cq::leggi_gruppo, QStringLiteral("Il gruppo di quote è danneggiato:"), this);
    if (!g)
        return;
    // The list goes out of sight before the group is loaded. The pending events are then handled,
    // the owner is shown, and only at the end does this window close, which also schedules its
    // deletion.
    hide();
    // The false leaves the one-match advantage table out: opening from the list shows just the
    // group.
    q1_.apri_gruppo(v.nome, *g, false);
    DoEventsOra();
    q1_.finestra()->show();
    close();
}

// The owner gives its own message when the write fails, so the future is returned as it is and
// nothing is reported here.
QFuture<bool> frmapri::salva(const QString& nome) { return q1_.salva_gruppo(nome); }

void frmapri::salvato(const QString& nome) { q1_.nomina(nome); }

void frmapri::riapri()
{
    close();
    // The list is reopened from the event loop, after this window's close has run its course. The
    // lambda takes the owner rather than this, because the list may be deleted by then. The
    // owner's window is both the timer's context and a guarded pointer, so nothing is called on
    // the raw pointer once that window is gone.
    QPointer<QWidget> q1(q1_.finestra());
    GruppoInMemoria* gruppo = &q1_;
    QTimer::singleShot(0, q1, [q1, gruppo] {
        if (q1)
            gruppo->riapri_elenco();
    });
}

void frmapri::mnufusione_Click()
{
    auto* f = Registry::instance().get<Form_qorv3>(finestre::Form_qorv3::id);
    if (!f)
        return;
    // The merge window can outlive this list, so its end callback holds a guarded pointer and does
    // nothing if the list has been closed. While the list lives, trova_sistemi runs on it when the
    // merge ends.
    QPointer<frmapri> io(this);
    f->al_termine = [io] {
        if (io)
            io->trova_sistemi();
    };
    DoEventsOra();
    f->show();
    f->raise();
}

// ---------------------------------------------------------------- Elenco Salvataggi

formapri_videate::formapri_videate(GruppoInMemoria& proprietario)
    : ElencoSalvati(modo_videate(), sistemi(), proprietario.finestra()), q1_(proprietario)
{
    finestra_di(this);
    // Modal for the whole application: no other window takes input while this list is open. It is
    // set before the first show, because a change on a visible window has no effect until it is
    // hidden and shown again.
    setWindowModality(Qt::ApplicationModal);
    Label2->setText(vm::lingua::traduci(QStringLiteral("Selezionare il File dall'elenco e cliccare su apri.")));
    Label1->setText(vm::lingua::traduci(QStringLiteral("Inserire il nome del file")));
    Command4->setText(vm::lingua::traduci(QStringLiteral("&Salva")));
}

void formapri_videate::apri(const ss::VoceSalvata& v)
{
    const auto file = ss::file_di(cartella_sistemi_, modo().famiglia, v.nome, 0);
    // Refused whole when its values fit none of the four views: the view shown stays.
    const auto vista = leggi_intero(file, cq::limite_file_videata, &cq::leggi_videata, QStringLiteral("Il file salvato è danneggiato:"), this);
    if (!vista)
        return;
    q1_.mostra_videata(*vista);
    close();
}

QFuture<bool> formapri_videate::salva(const QString& nome) { return q1_.salva_videata(nome); }

void formapri_videate::salvato(const QString& nome) { q1_.nomina(nome); }

} // namespace vm::ui::compagno
