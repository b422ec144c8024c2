#pragma once
// The checks every reader of files of results makes on what it read: a name the archives can
// hold, a possible score, a team that does not play itself. Each fault names its line.
#include "core/archives/championship/importa.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace vm::archivi::controlli {

// The line (from 1) of the byte `posizione` of `testo`.
int riga_di(const QByteArray& testo, qsizetype posizione);

// Lines counted as the reading goes forward: each call counts only the bytes since the last one,
// so a whole file costs one pass.
class ContaRighe {
public:
    explicit ContaRighe(const QByteArray& testo) : testo_(testo) {}
    int riga(qsizetype posizione);
private:
    const QByteArray& testo_;
    qsizetype fatto_ = 0;
    int riga_ = 1;
};

// The longest name a file may give (a team, a driver, a circuit, a cup's stage or group, a team
// of an odds file), in characters as it is stored: the longest real one is about 60, and a text
// field of an archive holds 255, two names and what joins them too.
inline constexpr int caratteri_massimi_nome = 100;

// A control character (NUL, ESC, Ctrl+Z...) is never part of a name: a fault of its line.
void senza_controlli(int riga, const QString& nome);
// A name longer than caratteri_massimi_nome is a fault of its line.
void lunghezza_nome(int riga, const QString& nome);
// A name as the archives will hold it (seq::nome_cp1252 folds it): a name they cannot hold,
// saying which characters, or one too long once folded, is a fault of its line.
void nome_scrivibile(int riga, const QString& nome);
// The same for a name stored as the file gives it (a cup's stage or group): the name as the
// archives will hold it, folded, or a fault of its line.
QString nome_archiviato(int riga, const QString& nome);
// Whether a name of a file of the program folder (a remembered mapping, a spelling of the club
// table) is one the rules above let in: no control character, and at most
// caratteri_massimi_nome characters as the archives store it (folded, when it can be).
bool nome_ammesso(const QString& nome);
// A score is both sides or none: half of one cannot be stored.
void punteggio_intero(int riga, const QString& casa, const QString& fuori);
// A match: two teams, names the archives hold, scores whole and half-time not above the final
// (gol: half-time home, away, final home, away).
void controlla_partita(int riga, const QString& casa, const QString& fuori, const QString (&gol)[4]);
void controlla_campionato(const QList<campionato::PartitaCsv>& partite);

} // namespace vm::archivi::controlli
