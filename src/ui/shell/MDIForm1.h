#pragma once
// The main window: a multiple-document window whose menus open the working windows (children in
// its workspace), start the companion program and open the maker's pages.
#include "ui/common/finestra.h"

#include <QHash>
#include <QMainWindow>
#include <QSize>
#include <QStringList>

class QAction;
class QFrame;
class QLabel;
class QMdiArea;
class QMenu;
class QPushButton;
class QTimer;

namespace vm::ui::shell {

class MDIForm1 : public QMainWindow {
    Q_OBJECT
    Q_PROPERTY(QString Tag MEMBER Tag)
public:
    MDIForm1();

    QMdiArea* area() const { return area_; }
    // A menu item or top menu entry by its control name (mnuapri, mnufile, mnuqorv ...).
    QAction* voce(const QString& nome) const { return voci_.value(nome); }
    // Every menu item and top menu entry, in menu order.
    QList<QAction*> voci() const;
    // The menu items that open windows, with the windows each opens (from the menu table).
    static std::vector<Accesso> accessi();

    QString Tag;  // the name of the system in memory

    QTimer* Timer1;   // automatic update check, 30 s
    QTimer* Timer2;   // blinking of the update notice, 1 s
    QFrame* Picture1; // the update notice
    QLabel* Label1;
    QFrame* Picture2; // the notice of new results from the sources of results
    QLabel* Label2;
    QPushButton* cmdrisultati;  // its "Aggiorna Risultati"
    QFrame* Pct_big;  // the update progress band
    QFrame* pct_small;
    QLabel* lblprogress_0;
    QLabel* lblprogress_1;

public slots:
    // Public operations that other windows run again.
    void mnuapri_Click();
    void mnucampionato_seleziona_Click();
    void mnucompetizioni_Click();
    void mnuimporta_Click();
    void mnufonti_Click();
    void mnuaggiorna_risultati_Click();
    void mnuformula1_Click();
    void mnuaggiorna_Click();
    void mnusccalcio_Click();
    void mnuscformula1_Click();
    // Gestione Scommesse > Formula 1: the set-up window, the grand-prix betting window set up
    // behind it. A grand-prix bet open is set up again: asked first where its picks would be
    // lost; false, nothing changed, when the user keeps them.
    bool nuovo_gran_premio();
    void crea_progress();
    void goto_velmora_HP();

    // Captions in the interface language; run again after a change of language.
    void MDIForm_Initialize();
    // Enables each menu item whose window (or program) is there to open.
    void aggiorna_voci();
    // The caption of mnuaggiorna with the date of the last update, when there is one.
    void imposta_didascalia_aggiornamento();
    // The notice of new results naming `serie` (championship codes); none hides it.
    void mostra_avviso_risultati(const QStringList& serie);
    // The filled part of the progress band: 0 (none) to 1 (the whole band).
    void imposta_avanzamento(double frazione);

    void mnunuovasc_Click();
    void mnunuovascF1_Click();
    void mnuhandicap_Click();
    void mnuItaliano_Click();
    void mnuInglese_Click();
    void mnuesci_Click();
    void mnucampionato_crea_Click();
    void mnuNotificaAggiornamenti_Click();
    void mnuqorv_Click();
    void mnugiudalinea_Click();
    void mnuprimoutilizzo_Click();
    void mnuinfo_Click();
    void mnulink_Click();
    void mnuAlta_Click();
    void mnuMedia_Click();
    void RisultatiTempoReale_Click();
    void Timer1_Timer();
    void Timer2_Timer();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // The first show fits the window, frame included, to the screen's available area.
    void showEvent(QShowEvent* e) override;

private:
    // Its inside where the screen has room (pixels).
    static constexpr QSize dimensione_voluta{1100, 760};
    bool adattata_ = false;
    struct Voce;
    static const QList<Voce>& tabella_menu();
    void crea_menu();
    void crea_avviso_e_banda();
    void MDIForm_Load();
    void disponi_banda();
    void cambia_lingua_interfaccia(const QString& lingua);
    void pronostici(const QString& tipo);
    // Whether every window of work open may be replaced: asked once where work would be lost, No
    // keeping them all.
    bool lascia_lavoro_aperto();
    // A new system: no name, no window of work nor chooser of an earlier one, the caption given.
    void nuovo_sistema(const QString& titolo);
    void apri_campionati(bool crea);
    void mostra_soltanto(IdFinestra finestra);

    QMdiArea* area_;
    QHash<QString, QAction*> voci_;
    double frazione_banda_ = 0;
    QStringList serie_avviso_;  // the series the notice of new results names
    QHash<QAction*, QList<IdFinestra>> richieste_;  // windows an item opens
    QHash<QAction*, QString> comandi_;        // operation an item runs, provided elsewhere
};

} // namespace vm::ui::shell
