#pragma once
// The body of a download that the server sends compressed (Content-Encoding gzip or deflate),
// inflated by the download itself as it comes, within the download's bound: a small answer that
// inflates to gigabytes costs the bound and no more, and ends there, saying so. (Left to the
// toolkit, such an answer tripped its own check, which stopped reading without ending the
// download: it then waited for its time limits.)
#include <QByteArray>

#include <memory>

namespace vm::ui {

class CorpoCompresso {
public:
    // The encodings a download asks for (Accept-Encoding) and inflates.
    static constexpr const char* codifiche_accettate = "gzip, deflate";
    // Whether `codifica` (a Content-Encoding value) is one: "gzip", "x-gzip", "deflate".
    static bool gestita(const QByteArray& codifica);

    explicit CorpoCompresso(qint64 massimo);
    ~CorpoCompresso();
    CorpoCompresso(const CorpoCompresso&) = delete;
    CorpoCompresso& operator=(const CorpoCompresso&) = delete;

    enum class Esito { avanti, oltre, guasto };
    // Inflates `dati` onto `corpo`, never more than one byte past `massimo` in all: `oltre` once
    // the body passes it, `guasto` when the stream does not inflate (nothing more is taken then).
    Esito aggiungi(const QByteArray& dati, QByteArray& corpo);
    // Whether the stream came to its end (a body whose stream stops short was cut off); a gzip
    // body of several members is read whole, each after the other.
    bool finito() const { return finito_ && !membro_iniziato(); }
    // False once the stream was found not to inflate.
    bool leggibile() const { return !guasto_; }

    struct Stato;

private:
    Esito inflaziona(const QByteArray& dati, QByteArray& corpo);
    bool membro_iniziato() const;  // after a gzip member, the first byte of another came
    std::unique_ptr<Stato> z_;
    qint64 massimo_;
    bool finito_ = false;
    bool guasto_ = false;
};

} // namespace vm::ui
