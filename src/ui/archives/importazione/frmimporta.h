#pragma once
// "Importa Risultati": files of results brought into the archives. The user adds files; each is
// read and checked whole, then compared with its archive, and the window shows what it would do
// (competition, season, the archive it completes or a new one, match days, matches and results
// it adds, teams not known yet, results that differ) before anything is written. The competition
// and season can be changed, a new team mapped to a known one, a differing result taken from the
// file; "Importa" writes, off the interface thread with the progress bar, and the list files are
// rebuilt as the start-up does.
#include "core/archives/importazione/importazione.h"
#include "core/update/fonti.h"

#include <QList>
#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTableWidget;

namespace vm::ui {
class GRProgress;
}

namespace vm::ui::archivi {

class frmimporta : public QWidget {
    Q_OBJECT
public:
    frmimporta();

    QLabel* Label1;          // "File da importare"
    QTableWidget* grdfile;   // one row per file: what it would do
    QLabel* Label2;          // "Competizione"
    QComboBox* cmbserie;
    QLabel* Label3;          // "Stagione"
    QComboBox* cmbstagione;
    QLabel* Label4;          // "Squadre non ancora note"
    QTableWidget* grdnomi;   // name in the file, and what it becomes
    QLabel* Label5;          // "Risultati diversi"
    QTableWidget* grddifferenze;
    QScrollArea* scrmessaggio;  // holds lblmessaggio: its lines beyond the area scroll
    QLabel* lblmessaggio;    // the fault and the notes of the chosen file
    QPushButton* cmdaggiungi;
    QPushButton* cmdtogli;
    QPushButton* cmdimporta;
    QPushButton* cmdchiudi;
    vm::ui::GRProgress* GRProgress1;

    // Reads, checks and lists the files (what "Aggiungi File..." does once they are chosen); a
    // file that cannot be read is named in a message and left out.
    void aggiungi_file(const QStringList& file);
    // A file fetched from a source of results ("Aggiorna Risultati"): listed and named by its
    // address; what the source answered is stored with the validators once its file went in.
    struct FileScaricato {
        vm::archivi::FileDaImportare file;
        QString indirizzo;
        vm::aggiornamento::Validatore validatore;
    };
    // Lists fetched files as aggiungi_file lists files. `invariati`: the validators of the other
    // sources fetched, whose files the archives already hold as they are, stored with the rest
    // once the import went in whole.
    void aggiungi_scaricati(const QList<FileScaricato>& file, const vm::aggiornamento::Validatori& invariati);
    void cmdaggiungi_Click();
    void cmdtogli_Click();
    void cmdimporta_Click();

    // The files' dialog; tests put their own in its place.
    using DialogoFile = std::function<QStringList(QWidget*, const QString& titolo)>;
    static void imposta_dialogo_file(DialogoFile d);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    struct Voce {
        vm::archivi::FileDaImportare file;
        vm::archivi::PianoFile piano;
        QString errore;  // the comparison's fault: the file cannot go in as it stands
        QString percorso;  // where the file was chosen, or the address it was fetched from
        bool scaricato = false;
        vm::aggiornamento::Validatore validatore;  // of a file fetched
    };
    void confronta();  // every file's plan, each after the files above it
    // The files as the list and the messages name them: two of one name with their folders.
    QStringList nomi_mostrati() const;
    void mostra_elenco();
    void mostra_scelta();
    void serie_cambiata();
    void nome_scelto(int riga);
    void differenza_scelta(int riga);
    int scelta() const;

    QList<Voce> voci_;
    QHash<QString, QString> ricordati_;
    vm::aggiornamento::Validatori invariati_;
    bool riempiendo_ = false;
};

} // namespace vm::ui::archivi
