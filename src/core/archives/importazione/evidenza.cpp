#include "core/archives/importazione/evidenza.h"

#include <QSet>

#include <cstdlib>

namespace vm::archivi {

bool partita_giocata(const QDate& data, const QString& casa, const QString& fuori, const QString& gol_casa,
                     const QString& gol_fuori, PartitaGiocata& out) {
    bool c = false, f = false;
    const int gc = gol_casa.trimmed().toInt(&c), gf = gol_fuori.trimmed().toInt(&f);
    if (!c || !f || !data.isValid() || casa.trimmed().isEmpty() || fuori.trimmed().isEmpty()) return false;
    out = {data, casa.trimmed(), fuori.trimmed(), gc, gf};
    return true;
}

QHash<QString, Riscontro> riconosci_dai_risultati(const QList<PartitaGiocata>& archivio, const QList<PartitaGiocata>& file,
                                                  const QHash<QString, QString>& risolti,
                                                  const QHash<QString, QString>& provvisori, const QStringList& candidati) {
    auto piegati = [](const QHash<QString, QString>& h) {
        QHash<QString, QString> out;  // a name of the file, folded -> its stored name, folded
        for (auto it = h.begin(); it != h.end(); ++it)
            if (!it.value().trimmed().isEmpty()) out.insert(it.key().trimmed().toCaseFolded(), it.value().trimmed().toCaseFolded());
        return out;
    };
    QHash<QString, QString> noto = piegati(risolti);
    const QHash<QString, QString> ipotesi = piegati(provvisori);
    QHash<QString, QString> liberi;  // a candidate, folded -> as stored
    for (const QString& c : candidati) liberi.insert(c.trimmed().toCaseFolded(), c.trimmed());
    QHash<QString, QString> nel_file;  // a name of the file, folded -> as the file spells it
    for (const PartitaGiocata& m : file)
        for (const QString& n : {m.casa, m.fuori}) nel_file.insert(n.toCaseFolded(), n);
    QHash<QString, QList<qsizetype>> per_squadra;  // a stored name, folded -> its matches
    for (qsizetype i = 0; i < archivio.size(); ++i) {
        per_squadra[archivio[i].casa.toCaseFolded()] << i;
        per_squadra[archivio[i].fuori.toCaseFolded()] << i;
    }

    QHash<QString, Riscontro> out;
    for (bool trovato = true; trovato;) {
        trovato = false;
        // A name of the file -> the candidates its matches agree with -> those stored matches.
        QHash<QString, QHash<QString, QSet<qsizetype>>> conta;
        for (const PartitaGiocata& m : file) {
            const QString lati[2] = {m.casa.toCaseFolded(), m.fuori.toCaseFolded()};
            for (int lato = 0; lato < 2; ++lato) {
                const QString& cercato = lati[lato];
                const QString avversario = noto.value(lati[1 - lato], ipotesi.value(lati[1 - lato]));
                if (noto.contains(cercato) || avversario.isEmpty()) continue;
                for (const qsizetype i : per_squadra.value(avversario)) {
                    const PartitaGiocata& s = archivio[i];
                    // The opponent on its side of the match, the club on the other.
                    const QString club = (lato == 0 ? s.casa : s.fuori).toCaseFolded();
                    if ((lato == 0 ? s.fuori : s.casa).toCaseFolded() != avversario || !liberi.contains(club) ||
                        std::abs(s.data.daysTo(m.data)) > 1 || s.gol_casa != m.gol_casa || s.gol_fuori != m.gol_fuori)
                        continue;
                    conta[cercato][club] << i;
                }
            }
        }
        QHash<QString, int> nomi_per_club;  // a candidate -> the names of the file with a match agreeing
        for (const auto& club : conta)
            for (auto it = club.begin(); it != club.end(); ++it) ++nomi_per_club[it.key()];
        for (auto it = conta.begin(); it != conta.end(); ++it) {
            if (it.value().size() != 1) continue;  // two clubs agree: not clear
            const QString club = it.value().begin().key();
            const int partite = int(it.value().begin().value().size());
            if (partite < partite_per_riscontro || nomi_per_club.value(club) != 1) continue;
            out.insert(nel_file.value(it.key()), {liberi.value(club), partite});
            noto.insert(it.key(), club);
            liberi.remove(club);
            trovato = true;
        }
    }
    return out;
}

} // namespace vm::archivi
