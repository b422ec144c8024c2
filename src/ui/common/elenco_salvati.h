#pragma once
// The pieces every list of saved files shares (the main program's saved systems, the companion's
// odds groups and saved calculation windows): the list of names with their file dates, sortable
// by either column (dates by date), the open and save panels, the name boxes with the key filter,
// the right-click menu and, where the window offers them, duplicate, rename, delete one or all,
// import from another folder and send to one.
//
// The window works on its own folder: its family's folder, or during an import the chosen one;
// the program's folders are never pointed elsewhere. Every name that becomes a path goes through
// vm::scommessa::nome_valido; copies are written beside their target and renamed over it, and a
// failed copy, rename or delete is reported with the old files kept.
//
// A window of a kind derives from it and says what differs: its family, its texts, how names
// compare, which menu entries it has, how it opens and saves an entry and how it reopens itself
// after an import or a send.
#include "core/betting/scommessa_salvata.h"

#include <QFuture>
#include <QWidget>

#include <filesystem>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace vm::ui {

// The texts of one kind of list (Italian keys, translated when shown).
struct TestiElenco {
    QString titolo;               // window caption
    QString colonna_nome;         // heading of the name column
    QString nome_duplica_vuoto;   // duplicate without a name
    QString duplica_stesso_nome;  // duplicate onto its own name
    QString conferma_elimina;     // delete one
    QString nome_vuoto;           // save without a name
    QString esiste_gia;           // the overwrite question
};

// Menu entries a list may have (object names of the actions).
enum VoceMenu : unsigned {
    menu_duplica = 1, menu_rinomina = 2, menu_invia = 4, menu_importa = 8, menu_fusione = 16,
    menu_elimina = 32, menu_tutti = 64,
};

struct ModoElenco {
    vm::scommessa::Famiglia famiglia;
    TestiElenco testi;
    Qt::CaseSensitivity nomi = Qt::CaseSensitive;  // how the folder compares file names
    bool (*nome_rinomina_valido)(const QString&) = &vm::scommessa::nome_rinomina_valido;
    unsigned menu = menu_duplica | menu_rinomina | menu_invia | menu_importa | menu_elimina | menu_tutti;
};

class ElencoSalvati : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Tag MEMBER Tag)
public:
    // `cartella`: the folder of the family (the systems folder).
    ElencoSalvati(ModoElenco modo, std::filesystem::path cartella, QWidget* parent = nullptr);

    QString Tag;  // the mode: "apri" shows the open panel, anything else the save panel

    // Panels for the mode, nameless scratch files deleted, the list filled.
    Q_INVOKABLE void iniz_frmapri();
    void trova_sistemi();
    // True when no saved file of the family bears the name (listed or on disk), compared as the
    // folder compares names.
    bool controllo_sistemi_esistenti(const QString& nome) const;
    std::optional<vm::scommessa::VoceSalvata> selezionata() const;
    std::filesystem::path cartella() const { return cartella_; }
    const ModoElenco& modo() const { return modo_; }

    // A header click: sorts by that column (the date column by date), reversing the direction.
    void ListView1_ColumnClick(int colonna);
    void cmdapri_Click();
    // Saves under the typed name: empty refused, an existing name asked about, written first
    // (a failed write reported, every file kept, the window open).
    void Command4_Click();
    void mnuduplica_Click();
    void cmddup_conferma_Click();
    void cmddup_annulla_Click();
    void mnuRinomina_Click();
    void mnuelimina_Click();
    void mnututti_Click();
    void mnuimporta_Click();
    void cmdimporta_Click();
    void Command3_Click();
    void mnuinvia_Click();

    QTreeWidget* ListView1;
    QListWidget* List1;
    QWidget* Picture2;
    QWidget* Picture3;
    QWidget* picimporta;
    QWidget* picduplica;
    QWidget* frmduplica;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* txtsistema;
    QLineEdit* txtduplica;
    QPushButton* cmdapri;
    QPushButton* Command2;
    QPushButton* Command4;
    QPushButton* Command5;
    QPushButton* cmdimporta;
    QPushButton* Command3;
    QPushButton* cmddup_conferma;
    QPushButton* cmddup_annulla;
    QProgressBar* ProgressBar2;
    QMenu* mnu;

protected:
    // Whether "&Apri" can open the entry.
    virtual bool apribile(const vm::scommessa::VoceSalvata& v) const = 0;
    // Opens the entry; this window may be closed by it.
    virtual void apri(const vm::scommessa::VoceSalvata& v) = 0;
    // Writes what is in memory under `nome` into the family's folder, off the interface thread
    // where it can (what is in memory taken at the call); the future's false (reported by the
    // writer or here) keeps every file.
    virtual QFuture<bool> salva(const QString& nome) = 0;
    // After a successful save (the owner's Tag, ...).
    virtual void salvato(const QString& nome) = 0;
    // Closes and opens the list again (after an import, its cancellation and a send).
    virtual void riapri() = 0;
    virtual void mnufusione_Click() {}
    // A menu action made by the window (to add entries of its own).
    QAction* voce_menu(const char* nome, const char* testo, void (ElencoSalvati::*azione)());

    std::filesystem::path cartella_sistemi_;  // the family's folder

private:
    void fine_rinomina(const QString& nuovo);
    void aggiorna_pulsanti();
    bool stesso_nome(const QString& a, const QString& b) const;
    // Copies an entry's file between folders after the overwrite question; false after No.
    bool copia_con_conferma(const std::filesystem::path& da, const std::filesystem::path& a,
                            const vm::scommessa::VoceSalvata& v);
    void mostra_duplica(bool);

    ModoElenco modo_;
    std::filesystem::path cartella_;  // the folder listed and worked on
    std::optional<vm::scommessa::VoceSalvata> in_rinomina_;
    bool in_salvataggio_ = false;  // a save on its way to the disk: no second one meanwhile
};

} // namespace vm::ui
