#pragma once
// Another user of this machine, for a child process of the test (Figlio): the child drops to the
// uid and gid of 'nobody' for good, groups included, so that what root may do (read any file,
// whatever its permissions) is out of its reach. Tests run as root here; where the process cannot
// change its uid, the test that needs it is skipped, saying so.
#include <QFile>
#include <QString>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

inline constexpr uid_t uid_altro_utente = 65534;
// What the child answers when it could not become that user.
inline constexpr char figlio_senza_utente = 's';
inline constexpr const char* perche_senza_utente =
    "this process cannot change its uid (not root), or the test's folder is out of that user's reach: no other user to run as";

// In the child: becomes that user, who can work in `cartella` (apri_a_tutti). False when the
// process may not, or when a folder above keeps that user out.
inline bool diventa_altro_utente(const QString& cartella) {
    return ::setgroups(0, nullptr) == 0 && ::setresgid(uid_altro_utente, uid_altro_utente, uid_altro_utente) == 0 &&
           ::setresuid(uid_altro_utente, uid_altro_utente, uid_altro_utente) == 0 && ::geteuid() == uid_altro_utente &&
           ::access(QFile::encodeName(cartella).constData(), R_OK | W_OK | X_OK) == 0;
}

// The folder `cartella` open to every user (a shared program folder): that user may make and
// remove files in it.
inline bool apri_a_tutti(const QString& cartella) { return ::chmod(QFile::encodeName(cartella).constData(), 0777) == 0; }

// The name the system gives the user of this process (as a lock's owner is named).
inline QString nome_utente_attuale() {
    const passwd* pw = ::getpwuid(::geteuid());
    return pw ? QString::fromLocal8Bit(pw->pw_name) : QString::number(::geteuid());
}
