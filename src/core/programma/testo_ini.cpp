#include "core/programma/testo_ini.h"


#include <QStringDecoder>
#include <QStringList>

#include <optional>

namespace vm::programma {

namespace {

bool spazio(char c) { return c == ' ' || c == '\t'; }
// The blanks a key loses at its ends: a form feed and a vertical tab too.
bool bianco(char c) { return spazio(c) || c == '\f' || c == '\v'; }
bool fine_riga(char c) { return c == '\n' || c == '\r'; }

int cifra_esadecimale(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A key or a section's name as written: its bytes UTF-8 (a U+FEFF that opens them passed over),
// then '\' for '/', "%XX" and "%UXXXX" for a character.
QString chiave_letta(const QByteArray& t) {
    const QString d = QString::fromUtf8(t);  // which passes over one U+FEFF that opens them
    QString out;
    for (qsizetype i = 0; i < d.size();) {
        const QChar c = d[i];
        if (c == u'\\') {
            out += u'/';
            ++i;
            continue;
        }
        if (c == u'%' && i + 1 < d.size()) {
            const bool lunga = d[i + 1] == u'U';
            const qsizetype da = i + (lunga ? 2 : 1), cifre = lunga ? 4 : 2;
            if (da + cifre <= d.size()) {
                bool ok = false;
                const uint u = QStringView(d).mid(da, cifre).toUShort(&ok, 16);
                if (ok) {
                    out += QChar(char16_t(u));
                    i = da + cifre;
                    continue;
                }
            }
        }
        out += c;
        ++i;
    }
    return out;
}

// Whether the toolkit's settings give the value of `chiave` back: a key asked for is taken with no
// '/' at either end and none doubled, so a key stored otherwise ("[]" then "k", "[a/]", "k/") is
// one no name reaches.
bool raggiungibile(const QString& chiave) {
    return !chiave.startsWith(u'/') && !chiave.endsWith(u'/') && !chiave.contains(QLatin1String("//"));
}

// One value's text: nothing for "@Invalid()".
std::optional<QString> variante(const QString& s) {
    if (s == QLatin1String("@Invalid()")) return std::nullopt;
    if (s.startsWith(QLatin1String("@@"))) return s.mid(1);
    if (s.startsWith(QLatin1String("@ByteArray(")) && s.endsWith(u')')) return s.mid(11, s.size() - 12);
    if (s.startsWith(QLatin1String("@String(")) && s.endsWith(u')')) return s.mid(8, s.size() - 9);
    return s;
}

// The value of the bytes [da, a) of `t`, unescaped; nothing for no value.
std::optional<QString> valore_letto(const QByteArray& t, qsizetype da, qsizetype a) {
    QStringList voci;
    QString voce;
    // One decoder for the whole value, never flushed: a U+FEFF that opens the value is passed
    // over (one after a quote, an escape or a ',' is kept), and bytes of a character the value
    // leaves unfinished give nothing.
    QStringDecoder utf8(QStringDecoder::Utf8);
    bool lista = false, tra_virgolette = false, citata = false;
    qsizetype fisso = 0;  // the characters of `voce` that blanks at its end may not be cut into
    qsizetype i = da;
    const auto salta_spazi = [&] {
        while (i < a && spazio(t[i])) ++i;
        fisso = voce.size();
    };
    const auto taglia = [&] {
        if (citata) return;
        qsizetype n = voce.size();
        while (n > fisso && (voce[n - 1] == u' ' || voce[n - 1] == u'\t')) --n;
        voce.truncate(n);
    };
    salta_spazi();
    while (i < a) {
        const char c = t[i];
        if (c == '\\') {
            if (++i >= a) break;
            const char e = t[i++];
            static const char codici[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'}, {'r', '\r'}, {'t', '\t'},
                                             {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
            bool fatto = false;
            for (const auto& k : codici)
                if (e == k[0]) {
                    voce += QLatin1Char(k[1]);
                    fatto = true;
                }
            if (!fatto && e == 'x') {
                if (i < a && cifra_esadecimale(t[i]) >= 0) {
                    uint v = 0;
                    while (i < a && cifra_esadecimale(t[i]) >= 0) v = (v << 4) + uint(cifra_esadecimale(t[i++]));
                    voce += QChar(char16_t(v));
                }
            } else if (!fatto && e >= '0' && e <= '7') {
                uint v = uint(e - '0');
                while (i < a && t[i] >= '0' && t[i] <= '7') v = (v << 3) + uint(t[i++] - '0');
                voce += QChar(char16_t(v));
            } else if (!fatto && fine_riga(e)) {
                // A line joined to the next: "\r\n" and "\n\r" are one line end.
                if (i < a && fine_riga(t[i]) && t[i] != e) ++i;
            }
            fisso = voce.size();
            continue;
        }
        if (c == '"') {
            ++i;
            citata = true;
            tra_virgolette = !tra_virgolette;
            if (!tra_virgolette) salta_spazi();
            continue;
        }
        if (c == ',' && !tra_virgolette) {
            taglia();
            voci << voce;
            voce.clear();
            lista = true;
            citata = false;
            ++i;
            salta_spazi();
            continue;
        }
        qsizetype j = i + 1;
        while (j < a && t[j] != '\\' && t[j] != '"' && t[j] != ',') ++j;
        voce += utf8.decode(QByteArrayView(t.constData() + i, j - i));
        i = j;
    }
    taglia();
    if (!lista) return variante(voce);
    voci << voce;
    QStringList testi;
    for (const QString& v : voci) testi << variante(v).value_or(QString());
    return testi.join(QStringLiteral(", "));
}

void chiave_scritta(const QString& chiave, QByteArray& out) {
    static const char cifre[] = "0123456789ABCDEF";
    for (const QChar q : chiave) {
        const char16_t c = q.unicode();
        if (c == u'/') {
            out += '\\';
        } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-' ||
                   c == u'.') {
            out += char(c);
        } else if (c <= 0xFF) {
            out += '%';
            out += cifre[c / 16];
            out += cifre[c % 16];
        } else {
            out += "%U";
            for (int s = 12; s >= 0; s -= 4) out += cifre[(c >> s) & 0xF];
        }
    }
}

void valore_scritto(const QString& valore, QByteArray& out) {
    const QString testo = valore.startsWith(u'@') ? u'@' + valore : valore;
    QString scritto;
    bool virgolette = false;
    bool cifra_dopo = false;  // after \xHH or \0 a hex digit would join them: escaped too
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar q = testo[i];
        const char16_t c = q.unicode();
        // Half of a pair left alone: UTF-8 has no bytes for it, so it is written as its escape.
        const bool solo = (q.isHighSurrogate() && !(i + 1 < testo.size() && testo[i + 1].isLowSurrogate())) ||
                          (q.isLowSurrogate() && !(i > 0 && testo[i - 1].isHighSurrogate()));
        if (c == u';' || c == u',' || c == u'=') virgolette = true;
        if (cifra_dopo && c < 0x80 && cifra_esadecimale(char(c)) >= 0) {
            scritto += QStringLiteral("\\x") + QString::number(c, 16);
            continue;
        }
        cifra_dopo = false;
        switch (c) {
        case u'\0': scritto += QStringLiteral("\\0"); cifra_dopo = true; break;
        case u'\a': scritto += QStringLiteral("\\a"); break;
        case u'\b': scritto += QStringLiteral("\\b"); break;
        case u'\f': scritto += QStringLiteral("\\f"); break;
        case u'\n': scritto += QStringLiteral("\\n"); break;
        case u'\r': scritto += QStringLiteral("\\r"); break;
        case u'\t': scritto += QStringLiteral("\\t"); break;
        case u'\v': scritto += QStringLiteral("\\v"); break;
        case u'"':
        case u'\\': scritto += u'\\'; scritto += q; break;
        default:
            // A U+FEFF as written would be passed over where it opens the value's text.
            if (c <= 0x1F || c == 0xFEFF || solo) {
                scritto += QStringLiteral("\\x") + QString::number(c, 16);
                cifra_dopo = true;
            } else {
                scritto += q;
            }
        }
    }
    if (virgolette || scritto.startsWith(u' ') || scritto.endsWith(u' ')) scritto = u'"' + scritto + u'"';
    out += scritto.toUtf8();
}

} // namespace

QHash<QString, QString> leggi_ini(const QByteArray& testo) {
    const QByteArray& t = testo;
    QHash<QString, QString> out;
    QString sezione;
    const qsizetype n = t.size();
    // A byte-order mark that opens the text is passed over for the layout of the lines, and
    // stays in the bytes of a first key it opens (read as keys are).
    qsizetype i = t.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < n) {
        const qsizetype riga = i;
        bool a_capo = false;
        for (; i < n && (spazio(t[i]) || fine_riga(t[i])); ++i) a_capo = a_capo || fine_riga(t[i]);
        if (i >= n) break;
        const qsizetype inizio = i;
        const qsizetype inizio_chiave = riga == 3 && !a_capo && t.startsWith("\xEF\xBB\xBF") ? 0 : inizio;
        if (t[i] == ';') {
            while (i < n && !fine_riga(t[i])) ++i;
            continue;
        }
        // The line: to its end outside quotes, or to a ';' outside them; a '\' takes the
        // character after it (a line end too) into the line.
        bool virgolette = false;
        qsizetype uguale = -1;
        while (i < n) {
            const char c = t[i];
            if (c == '\\') {
                if (++i < n) {
                    const char e = t[i++];
                    if (i < n && fine_riga(e) && fine_riga(t[i]) && t[i] != e) ++i;
                }
                continue;
            }
            if ((fine_riga(c) || c == ';') && !virgolette) break;
            if (c == '"') virgolette = !virgolette;
            else if (c == '=' && !virgolette && uguale < 0) uguale = i;
            ++i;
        }
        const qsizetype fine = i;
        if (t[inizio] == '[') {
            qsizetype chiusa = t.indexOf(']', inizio);
            if (chiusa < 0 || chiusa >= fine) chiusa = fine;
            const QByteArray nome = t.mid(inizio + 1, chiusa - inizio - 1).trimmed();
            if (nome.compare("general", Qt::CaseInsensitive) == 0) sezione.clear();
            else if (nome.compare("%general", Qt::CaseInsensitive) == 0) sezione = QString::fromLatin1(nome.mid(1)) + u'/';
            else sezione = chiave_letta(nome) + u'/';
            continue;
        }
        if (uguale < 0) continue;
        qsizetype da_chiave = inizio_chiave, fine_chiave = uguale;
        if (da_chiave == inizio)
            while (da_chiave < fine_chiave && bianco(t[da_chiave])) ++da_chiave;
        while (fine_chiave > da_chiave && bianco(t[fine_chiave - 1])) --fine_chiave;
        if (fine_chiave == da_chiave) continue;  // no key: nothing the toolkit gives back
        const QString chiave = sezione + chiave_letta(t.mid(da_chiave, fine_chiave - da_chiave));
        if (!raggiungibile(chiave)) continue;
        if (const auto v = valore_letto(t, uguale + 1, fine)) out.insert(chiave, *v);
        else out.remove(chiave);
    }
    return out;
}

QByteArray scrivi_ini(const QMap<QString, QString>& valori) {
    QMap<QString, QMap<QString, QString>> sezioni;
    for (auto it = valori.cbegin(); it != valori.cend(); ++it) {
        const qsizetype barra = it.key().indexOf(u'/');
        sezioni[barra < 0 ? QString() : it.key().left(barra)].insert(barra < 0 ? it.key() : it.key().mid(barra + 1), it.value());
    }
    QByteArray out;
    for (auto s = sezioni.cbegin(); s != sezioni.cend(); ++s) {
        if (!out.isEmpty()) out += '\n';
        QByteArray testa;
        chiave_scritta(s.key(), testa);
        if (testa.isEmpty()) testa = "General";
        else if (testa.compare("general", Qt::CaseInsensitive) == 0) testa = "%General";
        out += '[' + testa + "]\n";
        for (auto k = s->cbegin(); k != s->cend(); ++k) {
            chiave_scritta(k.key(), out);
            out += '=';
            valore_scritto(k.value(), out);
            out += '\n';
        }
    }
    return out;
}

} // namespace vm::programma
