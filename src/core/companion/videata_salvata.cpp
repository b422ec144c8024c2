#include "core/companion/videata_salvata.h"

#include "core/text/seqtext.h"

namespace vm::compagno {

bool righe_videata_valide(int righe, bool escludi_x) {
    return escludi_x ? (righe == 6 || righe == 10) : (righe == 11 || righe == 29);
}

namespace {
// A quoted text of the format: '"' written as '\'', control characters but the line breaks and
// the tab as blanks (a Ctrl+Z would end the file for a reader).
QByteArray quotato(QString t) {
    t.replace(u'"', u'\'');
    for (QChar& c : t)
        if (c.category() == QChar::Other_Control && c != u'\r' && c != u'\n' && c != u'\t') c = u' ';
    return '"' + seq::toCp1252(t) + "\"\r\n";
}
} // namespace

QByteArray scrivi_videata(const VideataSalvata& v) {
    QByteArray b = v.escludi_x ? QByteArray("#TRUE#\r\n") : QByteArray("#FALSE#\r\n");
    b += quotato(v.rapporto);
    for (const auto& riga : v.griglia)
        for (const QString& t : riga) b += quotato(t);
    for (const QString& t : v.recupero) b += quotato(t);
    return b;
}

VideataSalvata leggi_videata(const QByteArray& dati) {
    seq::Reader in(dati);
    VideataSalvata v;
    v.escludi_x = in.boolean();
    v.rapporto = in.text();
    QStringList valori;
    // at most the values of the largest view, and one more to know it is too many
    while (!in.atEnd() && valori.size() <= 11 * 29) {
        const QVariant x = in.value();
        if (x.isValid() && x.typeId() != QMetaType::QString) throw seq::DamagedFile("a cell is not a text");
        valori << x.toString();
    }
    if (in.truncated()) throw seq::DamagedFile(in.truncation().toStdString());
    if (valori.size() % 11 != 0 || !righe_videata_valide(int(valori.size() / 11), v.escludi_x))
        throw seq::DamagedFile(QStringLiteral("%1 values are no calculation view").arg(valori.size() + 2).toStdString());
    const int R = int(valori.size() / 11);
    for (int r = 0; r < R; ++r) {
        std::array<QString, colonne_calcolo> riga;
        for (int c = 0; c < colonne_calcolo; ++c) riga[c] = valori[r * colonne_calcolo + c];
        v.griglia.append(riga);
    }
    v.recupero = valori.mid(R * colonne_calcolo);
    return v;
}

} // namespace vm::compagno
