#pragma once
// Saved systems as files of one folder: a system named N of a kind with the ending E is the file
// N + E (pippo + "nus.dat"). A family is the list of its kinds, in listing order; the main
// program's family has four, the companion's odds groups one. Everything here works on whole
// files; the formats are read by their own modules.
//
// Every name that becomes a path goes through nome_valido first (typed, pasted, from a list
// entry, from the main window's Tag, a file of another folder): not empty, no path separator, no
// "..", no "#" (the kind marker), no control character, and the file stays inside its folder.
#include <QDateTime>
#include <QList>
#include <QString>

#include <filesystem>
#include <optional>

namespace vm::scommessa {

struct TipoSalvato {
    QString finale;          // file ending, e.g. "nus.dat"
    QString marcatore;       // appended to a list entry's tag: "", "#", "##", "###"
    bool scarta_senza_nome;  // a file with an empty name is scratch: the listing deletes it
};
using Famiglia = QList<TipoSalvato>;

// The main program's four kinds, in listing order.
enum TipoSistema { sistema_calcio = 0, sviluppo_calcio = 1, sistema_gp = 2, sviluppo_gp = 3 };
const Famiglia& famiglia_sistemi();

// Names.
bool nome_valido(const QString& nome);
// The key filter of a typed name: 0 drops the key; backspace (8) passes; digits, letters and "@"
// pass, letters as lower case.
int filtra_tasto(int codice);
// A pasted text through the same filter.
QString filtra_testo(const QString& testo);
// A new name given by a rename: ASCII letters and digits only, not empty.
bool nome_rinomina_valido(const QString& nome);

// One saved file.
struct VoceSalvata {
    QString nome;
    int tipo = 0;          // index into its family
    QDateTime creato;      // invalid when unknown

    QString tag(const Famiglia& f) const { return nome + f.at(tipo).marcatore; }
    bool operator==(const VoceSalvata& o) const { return nome == o.nome && tipo == o.tipo; }
};
// A list entry's tag back to name and kind: the longest marker first. None for an empty tag.
std::optional<VoceSalvata> da_tag(const Famiglia& f, const QString& tag);

std::filesystem::path file_di(const std::filesystem::path& cartella, const Famiglia& f, const QString& nome, int tipo);

// Deletes "temp*.dat" scratch files of the folder, sparing any file with a kind's ending (a
// system named temp1 is not scratch).
void elimina_provvisori(const std::filesystem::path& cartella, const Famiglia& f);
// Lists the folder's files of each kind in the family's order (names sorted within a kind),
// deleting the nameless scratch files first. A file whose name fails nome_valido is not listed.
// A missing folder lists nothing.
QList<VoceSalvata> trova_salvati(const std::filesystem::path& cartella, const Famiglia& f);
// Whether a file of any kind bears the name (case counts), looked up on disk.
bool nome_esistente(const std::filesystem::path& cartella, const Famiglia& f, const QString& nome);

// File operations. Each returns false when a name is not valid or a file could not be copied,
// renamed or deleted; a copy is written beside its target and renamed over it, so a failed copy
// leaves the old target whole. A file is copied only within this bound (file::leggi_limitato):
// the largest a saved file of any family reaches, a development's.
inline constexpr qint64 limite_file_salvato = 64 * 1024 * 1024;
bool copia_file(const std::filesystem::path& da, const std::filesystem::path& a);
// Every kind of `da` copied to `a` in the same folder; the kinds of `a` that `da` lacks are
// left as they are. false, and nothing copied, when a == da.
bool duplica(const std::filesystem::path& cartella, const Famiglia& f, const QString& da, const QString& a);
// The file of one kind renamed; refused when the new name is not valid or its file exists.
bool rinomina(const std::filesystem::path& cartella, const Famiglia& f, const VoceSalvata& v, const QString& nuovo);
bool elimina(const std::filesystem::path& cartella, const Famiglia& f, const VoceSalvata& v);
// Every file of every kind; false when one could not be deleted.
bool elimina_tutti(const std::filesystem::path& cartella, const Famiglia& f);
// Deletes the files of the name of every kind except `tranne` (after a save of that kind).
bool elimina_altri_tipi(const std::filesystem::path& cartella, const Famiglia& f, const QString& nome, int tranne);
// Import and send: the file of one entry from one folder to another.
bool copia_in(const std::filesystem::path& da_cartella, const std::filesystem::path& a_cartella, const Famiglia& f,
              const VoceSalvata& v);

} // namespace vm::scommessa
