#pragma once
// A road through the main program walked as a user walks it, in the language of the test's
// parameter: the program entered in its own program folder with the shipped championship
// archives, message boxes shown for real and answered by their buttons (utente::Risposta), the
// printer a PDF file in the folder.
#include "core/analysis/archivi_prova.h"
#include "core/translation/traduci.h"
#include "printing/destination.h"
#include "printing/qtbackend.h"
#include "support/ui/didascalie.h"
#include "support/ui/programma.h"
#include "support/ui/programma_principale.h"
#include "support/ui/schermata_guida.h"
#include "support/ui/utente.h"
#include "ui/common/messaggi.h"
#include "ui/common/registry.h"
#include "ui/shell/MDIForm1.h"

#include <QAction>
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

class Strada : public ProgrammaDiProva, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        ProgrammaDiProva::SetUp();
        // The boxes come up as the user meets them: the test answers them with utente::Risposta.
        dal_vero.risponditore = [](const vm::ui::Messaggio& m) {
            // A box nobody waits for fails the road instead of blocking it.
            if (utente::Risposta::armate() == 0) {
                ADD_FAILURE() << "unexpected message: " << m.testo.toStdString();
                return QMessageBox::Ok;
            }
            const auto box = vm::ui::finestra_messaggio(m, QApplication::activeWindow());
            return static_cast<QMessageBox::StandardButton>(box->exec());
        };
        const QString pdf = file("stampa.pdf");
        vm::print::setBackendFactory([pdf] { return vm::print::QtBackend::pdfFile(pdf); });
    }
    void TearDown() override {
        vm::print::setBackendFactory({});
        ProgrammaDiProva::TearDown();
    }
    bool inglese() const { return QByteArray(GetParam()) == "inglese"; }
    // The main window shown and active, the shipped archives in the program folder (the
    // championship seasons unless `modelli` names others).
    vm::ui::shell::MDIForm1* entra(const QStringList& modelli = {QStringLiteral("ca*.mdb")}) {
        std::filesystem::path cartella;
        vm::ui::shell::MDIForm1* m = entra_nel_programma(dir, GetParam());
        if (!m) return nullptr;
        prova::copia_archivi_del_programma(dir, cartella, modelli);
        if (::testing::Test::HasFatalFailure() || !utente::mostra(m)) return nullptr;
        return m;
    }
    // What the screen shows for an Italian text of the program in the test's language.
    static QString t(const char* italiano) { return utente::testo_visibile(vm::lingua::traduci(QString::fromUtf8(italiano))); }
    // A main-menu item through the Italian texts of its path.
    static bool menu(vm::ui::shell::MDIForm1* m, std::initializer_list<const char*> percorso) {
        QStringList visibili;
        for (const char* p : percorso) visibili << t(p);
        return utente::scegli_menu(m->menuBar(), visibili);
    }
    // The printout's text, read back from the PDF; empty when the tool is not installed.
    QString testo_stampato() const {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) return {};
        QProcess p;
        p.start("pdftotext", {"-layout", file("stampa.pdf"), "-"});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // The step's window pictured for the user's guide (only when VM_SCHERMATE_GUIDA is set).
    void schermata(QWidget* w, const char* nome, double scala = 0.75) const {
        utente::schermata_guida(w, GetParam(), QString::fromLatin1(nome), scala);
    }
    template <typename T> static T* finestra(vm::ui::IdFinestra id) { return vm::ui::Registry::instance().find<T>(id); }
    // The window `id` once it is shown, its closed predecessors disposed of meanwhile.
    template <class T> static T* finestra_visibile(vm::ui::IdFinestra id) {
        T* w = nullptr;
        const bool vista = utente::attendi(
            [&] {
                smaltisci();
                w = vm::ui::Registry::instance().find<T>(id);
                return w && w->isVisible();
            },
            id.testo());
        return vista ? w : nullptr;
    }
    // A main-menu item through the window's own named entries (objectNames).
    static bool voce_menu(vm::ui::shell::MDIForm1* m, const char* titolo, const char* voce) {
        return utente::scegli_menu(m->menuBar(), QList<QAction*>{m->voce(titolo), m->voce(voce)});
    }

    // The question asked before work goes, as the screen shows it: its text, No the default, both
    // answers with an access key, nothing cut (pictured in VM_GRAB_DIR when set); then answered with
    // the key of `risposta` ("Sì" or "No") as the user answers it from the keyboard.
    void rispondi_da_tastiera(const char* domanda, const char* risposta, const std::function<void()>& azione) {
        const std::function<QMessageBox::StandardButton(const vm::ui::Messaggio&)> prima = dal_vero.risponditore;
        dal_vero.risponditore = [](const vm::ui::Messaggio& m) {
            const auto box = vm::ui::finestra_messaggio(m, QApplication::activeWindow());
            return static_cast<QMessageBox::StandardButton>(box->exec());
        };
        bool vista = false;
        QTimer guarda;
        guarda.setInterval(10);
        QObject::connect(&guarda, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || !box->windowHandle()->isExposed() || QApplication::focusWidget() == nullptr) return;
            guarda.stop();
            vista = true;
            EXPECT_EQ(box->text(), vm::lingua::traduci(QString::fromUtf8(domanda)));
            ASSERT_NE(box->button(QMessageBox::Yes), nullptr);
            ASSERT_NE(box->button(QMessageBox::No), nullptr);
            EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
            EXPECT_EQ(box->button(QMessageBox::Yes)->text(), u'&' + vm::lingua::traduci(QStringLiteral("Sì")));
            EXPECT_EQ(box->button(QMessageBox::No)->text(), QStringLiteral("&No"));
            for (QAbstractButton* b : box->buttons()) EXPECT_FALSE(didascalie::pulsante_tagliato(b)) << b->text().toStdString();
            for (const QLabel* l : box->findChildren<QLabel*>()) {
                if (l->isVisible()) {
                    EXPECT_FALSE(didascalie::etichetta_tagliata(l)) << l->text().toStdString();
                }
            }
            if (const QString cartella = qEnvironmentVariable("VM_GRAB_DIR"); !cartella.isEmpty())
                box->grab().save(QStringLiteral("%1/domanda_%2_%3.png").arg(cartella, GetParam()).arg(QString::number(qHash(box->text()), 16)));
            // The answer's letter with Alt, where the focus is in the box.
            const QString lettera = utente::testo_visibile(vm::lingua::traduci(QString::fromUtf8(risposta))).left(1).toUpper();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(lettera.at(0).unicode()), Qt::AltModifier);
        });
        guarda.start();
        azione();
        EXPECT_TRUE(vista) << "no question came: " << domanda;
        dal_vero.risponditore = prima;
    }

    vm::ui::RisposteAutomatiche dal_vero;
};

#define VM_STRADA_IN_DUE_LINGUE(Suite) \
    INSTANTIATE_TEST_SUITE_P(, Suite, ::testing::Values("italiano", "inglese"), [](const auto& i) { return std::string(i.param); })
