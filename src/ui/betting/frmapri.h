#pragma once
// "Elenco Scommesse": the saved systems of the systems folder, all kinds, with their file dates.
// Mode "apri" (also "rielabora") opens the selected one; mode "nuovo" (also "ridotto") saves the
// system in memory under a typed name with the writer of the window that asked. The context menu
// duplicates, renames, deletes one or all, imports from another folder and sends to one.
//
// The window works on its own folder: the systems folder, or during an import the chosen one;
// the program's systems folder is never pointed elsewhere.
#include "core/betting/scommessa_salvata.h"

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

namespace vm::ui::scommessa {

class frmapri : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Tag MEMBER Tag)
public:
    frmapri();

    QString Tag;            // the mode
    int richiedente = 0;    // the kind of the window that asked for a save

    Q_INVOKABLE void iniz_frmapri();
    void trova_sistemi();
    // True when no saved system of any kind bears the name (listed or on disk).
    bool controllo_sistemi_esistenti(const QString& nome) const;
    // The selected entry; none when nothing is selected.
    std::optional<vm::scommessa::VoceSalvata> selezionata() const;
    std::filesystem::path cartella() const { return cartella_; }

    // A header click: sorts by that column (the date column by date), reversing the direction.
    void ListView1_ColumnClick(int colonna);
    void cmdapri_Click();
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

private:
    void fine_rinomina(const QString& nuovo);
    void aggiorna_pulsanti();
    void ricomincia();
    // Copies an entry's file between folders after the overwrite question; false after No.
    bool copia_con_conferma(const std::filesystem::path& da, const std::filesystem::path& a,
                            const vm::scommessa::VoceSalvata& v);
    void mostra_duplica(bool);
    std::filesystem::path cartella_;          // the folder listed and worked on
    std::filesystem::path cartella_sistemi_;  // the systems folder
    std::optional<vm::scommessa::VoceSalvata> in_rinomina_;
};

} // namespace vm::ui::scommessa
