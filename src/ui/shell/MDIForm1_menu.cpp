// The menu tree of the main window and the enabling of its items.
#include "core/translation/lingua.h"
#include "core/programma/programmi.h"
#include "core/programma/stato.h"
#include "core/translation/traduci.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"
#include "ui/common/registry.h"
#include "ui/update/aggiornamento_online.h"
#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace vm::ui::shell {

// One row of the menu table: tabella_menu lists the rows, crea_menu turns them into actions, and
// accessi and voci read them again. A row needs a parent listed above it, because crea_menu looks
// the parent up among the menus made so far. The conditions in finestre and comando are copied to
// richieste_ and comandi_, where aggiorna_voci tests them again. A row with neither stays enabled,
// unless aggiorna_voci sets it by name as it does for mnuqorv.
struct MDIForm1::Voce {
    const char* nome;        // control name; empty for a separator
    const char* padre;       // the menu it belongs to; null for an entry of the menu bar
    const char* caption;     // Italian design caption
    bool sottomenu = false;  // opens a menu of its own
    void (MDIForm1::*azione)() = nullptr;
    QList<IdFinestra> finestre = {};  // windows the item opens: enabled once they are declared
    const char* comando = nullptr;  // operation provided elsewhere: enabled once declared
};

// The table is built on the first call and shared afterwards. It needs no window, so the static
// accessi can read it before the main window exists.
const QList<MDIForm1::Voce>& MDIForm1::tabella_menu() {
    using M = MDIForm1;
    using vm::lingua::da_tradurre;
    namespace f = finestre;
    // These items need more than one window: a new football bet goes through both the chooser and
    // the betting window, so either one missing disables it.
    const QList<IdFinestra> calcio{f::Form_scelta_camp::id, f::frmvelmora::id};
    const QList<IdFinestra> f1{f::Form_f1e::id, f::Form_f1g::id};
    const QList<IdFinestra> pronostici{f::Form_scelta_camp::id, f::frmvelmora::id, f::frm_pronostici::id};
    // Rows stand in display order, and a submenu's row must come before its children and
    // separators. mnuLingua, for example, is listed under mnufile before mnuItaliano and
    // mnuInglese name it as their parent.
    static const QList<Voce> t = {
        {"mnufile", nullptr, da_tradurre("    &File   "), true},
        {"mnuapri", "mnufile", da_tradurre("&Apri Scommessa"), false, &M::mnuapri_Click, {f::frmapri::id}},
        {"mnunuovasc", "mnufile", da_tradurre("&Nuova Scommessa Calcio"), false, &M::mnunuovasc_Click, calcio},
        {"mnunuovascF1", "mnufile", da_tradurre("Nuova Scommessa &Formula 1"), false, &M::mnunuovascF1_Click, f1},
        {"", "mnufile", "-"},
        {"mnuhandicap", "mnufile", da_tradurre("Configurazione &Handicap"), false, &M::mnuhandicap_Click, {f::Form_handicap::id}},
        {"", "mnufile", "-"},
        {"mnuLingua", "mnufile", da_tradurre("&Lingua"), true},
        {"mnuItaliano", "mnuLingua", da_tradurre("&Italiano"), false, &M::mnuItaliano_Click},
        {"mnuInglese", "mnuLingua", da_tradurre("I&nglese"), false, &M::mnuInglese_Click},
        {"", "mnufile", "-"},
        {"mnuesci", "mnufile", da_tradurre("&Esci"), false, &M::mnuesci_Click},

        {"mnuarchivi", nullptr, da_tradurre("    &Archivi   "), true},
        {"mnucampionato_crea", "mnuarchivi", da_tradurre("&Creazione Campionato"), false, &M::mnucampionato_crea_Click, {f::frmcampionati::id}},
        {"mnucampionato_seleziona", "mnuarchivi", da_tradurre("&Gestione Campionato e Classifica"), false,
         &M::mnucampionato_seleziona_Click, {f::frmcampionati::id}},
        {"", "mnuarchivi", "-"},
        {"mnucompetizioni", "mnuarchivi", da_tradurre("Creazione e Gestione Co&mpetizioni"), false, &M::mnucompetizioni_Click, {f::Form_coppa::id}},
        {"", "mnuarchivi", "-"},
        {"mnuformula1", "mnuarchivi", da_tradurre("Gestione Archivi &Formula 1 e Motomondiale"), false, &M::mnuformula1_Click, {f::Form_f1::id}},
        {"", "mnuarchivi", "-"},
        {"mnuimporta", "mnuarchivi", da_tradurre("&Importa Risultati..."), false, &M::mnuimporta_Click, {f::frmimporta::id}},
        {"mnufonti", "mnuarchivi", da_tradurre("Fon&ti dei Risultati..."), false, &M::mnufonti_Click, {f::frmfonti::id}},
        {"mnuaggiorna_risultati", "mnuarchivi", da_tradurre("Aggiorna &Risultati"), false, &M::mnuaggiorna_risultati_Click, {},
         "mnuaggiorna_risultati_Click"},
        {"mnuaggiorna", "mnuarchivi", da_tradurre("Aggiorna archivi &on line"), false, &M::mnuaggiorna_Click, {}, "mnuaggiorna_Click"},
        {"mnuNotificaAggiornamenti", "mnuarchivi", da_tradurre("Notifica aggiornamento &archivi"), false, &M::mnuNotificaAggiornamenti_Click},

        {"mnu_velmora", nullptr, da_tradurre("    &Gestione Scommesse   "), true},
        {"mnusccalcio", "mnu_velmora", da_tradurre("&Calcio"), false, &M::mnusccalcio_Click, calcio},
        {"mnuscformula1", "mnu_velmora", da_tradurre("&Formula 1 e Motomondiale"), false, &M::mnuscformula1_Click, f1},

        {"mnuqorv", nullptr, da_tradurre("    &Vantaggio Matematico   "), false, &M::mnuqorv_Click},

        {"mnuguida", nullptr, da_tradurre("    G&uida   "), true},
        {"mnugiudalinea", "mnuguida", da_tradurre("&Guida in linea"), false, &M::mnugiudalinea_Click},
        {"mnuprimoutilizzo", "mnuguida", da_tradurre("Guida &primo utilizzo"), false, &M::mnuprimoutilizzo_Click},
        {"mnuinfo", "mnuguida", da_tradurre("&Info"), false, &M::mnuinfo_Click},
        {"", "mnuguida", "-"},
        {"mnulink", "mnuguida", da_tradurre("&Velmora Zentar"), false, &M::mnulink_Click},

        {"mnupronostici", nullptr, da_tradurre("    &Pronostici   "), true},
        {"mnuAlta", "mnupronostici", da_tradurre("Probabilità &Alta"), false, &M::mnuAlta_Click, pronostici},
        {"mnuMedia", "mnupronostici", da_tradurre("Probabilità &Medio/Alta"), false, &M::mnuMedia_Click, pronostici},

        {"RisultatiTempoReale", nullptr, da_tradurre("    &Risultati in Tempo Reale   "), false, &M::RisultatiTempoReale_Click},
    };
    return t;
}

// Walks the table once and creates the menus, separators and actions, filling voci_, richieste_
// and comandi_. It sets no enabled state itself: that is left to aggiorna_voci.
void MDIForm1::crea_menu() {
    QHash<QString, QMenu*> menu;
    for (const Voce& v : tabella_menu()) {
        // A parent name not met yet gives null here, and the entry would land on the menu bar
        // instead of in its menu.
        QMenu* padre = v.padre ? menu.value(v.padre) : nullptr;
        // Separators have no name and stay out of voci_. They must name a submenu already made,
        // since padre is used here without a test.
        if (!*v.nome) {
            padre->addSeparator();
            continue;
        }
        QAction* a = nullptr;
        if (v.sottomenu) {
            QMenu* m = padre ? padre->addMenu(QString::fromUtf8(v.caption)) : menuBar()->addMenu(QString::fromUtf8(v.caption));
            m->setObjectName(v.nome);
            menu.insert(v.nome, m);
            // A submenu is represented by its menuAction, so voci_ holds submenus and plain items
            // alike as QAction.
            a = m->menuAction();
            // The conditions are tested again each time a menu opens, so a window declared or an
            // update started meanwhile shows at once. Entries placed directly on the bar, such as
            // mnuqorv, have no menu to open and follow when another one does.
            connect(m, &QMenu::aboutToShow, this, &MDIForm1::aggiorna_voci);
        } else {
            // The caption goes in as the Italian design text. It is read as UTF-8 because captions
            // such as "Probabilità &Alta" hold an accented letter.
            a = padre ? padre->addAction(QString::fromUtf8(v.caption)) : menuBar()->addAction(QString::fromUtf8(v.caption));
            if (v.azione) connect(a, &QAction::triggered, this, v.azione);
        }
        a->setObjectName(v.nome);
        voci_.insert(v.nome, a);
        if (!v.finestre.isEmpty()) richieste_.insert(a, v.finestre);
        if (v.comando) comandi_.insert(a, v.comando);
    }
    // Comes after the loop because voci_ must already hold these names: a name without a row would
    // give a null action.
    for (const char* n : {"mnuItaliano", "mnuInglese", "mnuNotificaAggiornamenti"}) voci_[n]->setCheckable(true);
    // setChecked does not emit triggered, so the initial ticks run no click handler. No
    // QActionGroup is made here, so ticking one language does not untick the other by itself.
    voci_["mnuItaliano"]->setChecked(true);
    voci_["mnuNotificaAggiornamenti"]->setChecked(true);
}

// The rows that open windows, as the catalogue wants them. mnunuovasc, for example, gives the main
// window's id, the name "mnunuovasc" and the two windows Form_scelta_camp and frmvelmora. Rows
// with only a comando, such as mnuaggiorna, are left out.
std::vector<Accesso> MDIForm1::accessi() {
    std::vector<Accesso> a;
    for (const Voce& v : tabella_menu())
        if (!v.finestre.isEmpty()) a.push_back({finestre::MDIForm1::id, QString::fromLatin1(v.nome), v.finestre});
    return a;
}

// Goes through the table rather than voci_ so that the actions come in menu order, submenus
// included and separators left out.
QList<QAction*> MDIForm1::voci() const {
    QList<QAction*> l;
    for (const Voce& v : tabella_menu())
        if (*v.nome) l.append(voci_.value(v.nome));
    return l;
}

// Computes the enabled state anew from the registry, the running update and the program folder, so
// it can be called at any moment after crea_menu.
void MDIForm1::aggiorna_voci() {
    auto& r = Registry::instance();
    for (auto it = richieste_.cbegin(); it != richieste_.cend(); ++it) {
        bool ok = true;
        // All the windows must be declared and none may be in_attesa: mnuAlta lists three, and one
        // missing is enough to disable it.
        for (const IdFinestra& f : it.value()) ok = ok && !f.in_attesa && r.declared(f);
        it.key()->setEnabled(ok);
    }
    // Must run before the test for a running update, which only disables: in the other order this
    // line would enable mnuaggiorna again. Once the update is over, the next pass gives the item
    // back.
    for (auto it = comandi_.cbegin(); it != comandi_.cend(); ++it) it.key()->setEnabled(comando_dichiarato(it.value()));
    // One fetch or update at a time.
    if (vm::ui::aggiornamento::in_corso()) voci_["mnuaggiorna"]->setEnabled(false);
    // and so the chooser's "Aggiorna Archivi On Line", which runs the same command.
    if (QWidget* scelta = r.find(finestre::Form_scelta_camp::id))
        if (auto* b = scelta->findChild<QWidget*>(QStringLiteral("Command2")))
            b->setEnabled(comando_dichiarato(QStringLiteral("mnuaggiorna_Click")) && !vm::ui::aggiornamento::in_corso());
    // Programs of the program folder: the items work only when the program is there.
    voci_["mnuqorv"]->setEnabled(vm::programma::programma_presente(QStringLiteral("qorv")));
    // In Italian the item needs the program "guida" in the folder; in another language it stays
    // enabled without it.
    voci_["mnugiudalinea"]->setEnabled(vm::programma::stato().lingua != vm::lingua::kItaliano || vm::programma::programma_presente(QStringLiteral("guida")));
}

} // namespace vm::ui::shell
