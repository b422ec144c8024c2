#pragma once
// The team names of an imported file against the names the program knows (the season's own and
// the known-names table drawtc): one name of the file is one club of the archives when it clearly
// is the same club, and otherwise the user maps it or adds it. The user's mappings join the
// user's club table of the program folder (a cup's, a small file of mappings) for the next import.
#include "core/archives/importazione/tabella_club.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <filesystem>

namespace vm::archivi {

// The file of the program folder that keeps the user's mappings: one per line, UTF-8,
// "name in the file<TAB>name in the archives".
inline constexpr const char* nome_file_nomi_importati = "nomi_importati.txt";
// The largest such file read (file::leggi_limitato): a mapping is two names, some tens of bytes,
// and a user maps a few at each import, so tens of thousands of them fit.
inline constexpr qint64 limite_nomi_importati = 1024 * 1024;

// What makes two spellings one club: the name folded as the archives fold it, accents and case
// dropped, punctuation as blanks, and the words that only say "club" ("FC", "AC", "Calcio",
// "SSC", ...) and a founding year left out, unless nothing else is left ("AC Milan" and "Milan",
// "Parma Calcio 1913" and "Parma", "Atlético" and "Atletico" have one key).
QString chiave_club(const QString& nome);
// Whether a word, folded as chiave_club folds it, is one of those that only say "club" ("fc", "calcio"):
// the words the build finds in the public club lists (calcola_parole_di_club, parole_club.h).
bool parola_di_club(QStringView parola);

// The words of a name as a team's words are compared: folded (piega_nome_club), split at every
// character that is no letter or digit ("Bodø/Glimt": "bodo", "glimt"), without the words that
// only say "club" and a founding year ("FK Shakhtar Donetsk": "shakhtar", "donetsk"); none for a
// name of club words alone.
QStringList parole_del_club(const QString& nome);

// How a name of a file found its known name (`utente`: a spelling of the user's own club table).
enum class ComeNoto { no, esatto, tabella, chiave, utente };

// The known names with a way to find the one club a name stands for.
class NomiNoti {
public:
    void aggiungi(const QStringList& nomi);
    // The club-name table of `paese` (the league's country) joins the matching: a name the table
    // knows is the known name of the same club of the table. Of a club's known names, the one of
    // `stagione` (the season's own names) is taken first, then the table's name of the club, then
    // the first known. Without a call, or with a country the table lacks, no table is used.
    void usa_tabella(const TabellaClub& tabella, const QString& paese, const QStringList& stagione);
    // The same with the tables of `paesi` (a cup's: every country of the table): a spelling is the
    // club of the one country whose table has it, and settles nothing when clubs of two countries
    // answer to it.
    void usa_tabelle(const TabellaClub& tabella, const QStringList& paesi, const QStringList& stagione);
    // The known name of the same club: the name itself when known (without regard to case; a
    // name of another season whose club the season spells otherwise, the season's), then
    // the known name of its club in the table, otherwise the one known name with its key; empty
    // when none, when two known names share the key (then it is not clear), or when the spelling
    // stands for two clubs (conteso). `come` tells which (the key when the key alone finds the
    // same name as the table).
    QString stesso_club(const QString& nome, ComeNoto* come = nullptr) const;
    // The same without the club key: the name itself, or the known name of its club in the table.
    QString certo(const QString& nome, ComeNoto* come = nullptr) const;
    // The one known name with the name's club key; empty when none or two, and when the spelling
    // stands for two clubs (conteso).
    QString per_chiave(const QString& nome) const;
    // The table's name of the club `nome` stands for; empty without a table, when it lacks it or
    // when the spelling stands for two clubs.
    QString nome_in_tabella(const QString& nome) const;
    // The clubs a name that is not known as it is stands for, when they are two or more: the
    // table's clubs of the spelling (two of one country, or of two countries), or the table's club
    // and a club of the season that answers to the spelling too (its name, or its name without
    // club words: "Paris Fc" to "Paris"). Each as its known name, else the table's; empty when the
    // name is clear or unknown. Such a name settles nothing: the user says which.
    QStringList conteso(const QString& nome) const;
    // The season's names (of usa_tabelle) that answer to the spelling: by their name or their name
    // without club words, by their club of the table, or by the spelling's words in a row in their
    // words (parole_del_club: "Sparta" for "AC Sparta Praha", "Shakhtar FC" for "FK Shakhtar
    // Donetsk"; a spelling of words that only say "club" by none).
    QStringList della_stagione(const QString& nome) const;
    QStringList tutti() const { return nomi_; }
private:
    void indicizza(const QString& nome);
    // The clubs of the table the spelling stands for, each as "country<TAB>club".
    QStringList club_in_tabella(const QString& nome) const;
    // The one club of the table of a known name, or the name itself (folded) when the table has
    // none: what tells two clubs of the season apart.
    QString identita(const QString& nome) const;
    // The known name of a club of the table ("country<TAB>club"); empty when none.
    QString noto_del_club(const QString& club) const;
    // The clubs of the season answering to the spelling besides `club`.
    QStringList altri_della_stagione(const QString& nome, const QString& club) const;
    QStringList nomi_;
    QHash<QString, QString> per_chiave_;  // key -> name; empty value when two names share it
    QHash<QString, QString> esatti_;      // case-folded -> name
    const TabellaClub* tabella_ = nullptr;
    QStringList paesi_;
    QHash<QString, QString> per_club_;          // a club of the table ("country<TAB>club") -> its first known name
    QHash<QString, QString> per_club_stagione_; // the same among the season's names
    QSet<QString> stagione_;                    // the season's names, case-folded
    struct DellaStagione {
        QString nome, club;  // a name of the season, its identita()
        QStringList parole;  // its folded words
    };
    QList<DellaStagione> parole_stagione_;
    QHash<QString, QStringList> risposte_stagione_;  // folded spelling -> the season's names answering to it
};

// The names an import takes from the program folder besides the archives'.
struct NomiRicordati {
    QHash<QString, QString> nomi;  // the remembered mappings: a name of a file -> its name in the archives
    // Why a file of them cannot be read, naming it (file::file_non_letto); empty when all read.
    QString errore;
    bool ok() const { return errore.isEmpty(); }
};
// The remembered mappings of `cartella_programma` (an absent file holds none; a line without a
// tab, or with a name controlli::nome_ammesso refuses, is passed over), and the club table of the
// program (tabella_club_del_programma) checked with them: a file there that cannot be read (not a
// regular file, over limite_nomi_importati or limite_tabella_club) is the result's `errore`, and
// the import that needs it does not go on.
NomiRicordati leggi_nomi_importati(const std::filesystem::path& cartella_programma);
// Adds `nuovi` to the remembered mappings (a name mapped again takes the new one) and writes the
// file safely (the old file or the new one, whole). false when it cannot be written, or when the
// file is there but cannot be read (it is then left as it is).
bool ricorda_nomi_importati(const std::filesystem::path& cartella_programma, const QHash<QString, QString>& nuovi);

// The window's choices for a file of `serie` (a name of the file -> the known name chosen). For a
// championship series of a country each name joins the user's club table (the table of the
// program folder, tabella_club_del_programma) as a spelling of the chosen name's club, the
// table's name of it or else that name, so that every later import of that country finds it;
// for any other series the choices join the remembered mappings. false when it cannot be written.
bool ricorda_scelte(const std::filesystem::path& cartella_programma, const QString& serie, const QHash<QString, QString>& nomi);

} // namespace vm::archivi
