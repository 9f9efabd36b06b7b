#pragma once

// Fixture builders for the corpus code's files: Windows-1252 text written by the test itself.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QString>
#include <QStringEncoder>
#include <QStringList>
#include <csignal>
#include <functional>
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pavelin::test {

inline QByteArray Cp1252(const QString& texte)
{
    QStringEncoder codeur("windows-1252");
    return codeur.encode(texte);
}

// The lines in Windows-1252, each followed by CR LF, as the program writes them.
inline QByteArray LignesCrLf(const QStringList& lignes)
{
    QByteArray octets;
    for (const QString& ligne : lignes)
        octets += Cp1252(ligne) + "\r\n";
    return octets;
}

inline bool EcrireOctets(const QString& chemin, const QByteArray& octets)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::WriteOnly | QIODevice::Truncate) && fichier.write(octets) == octets.size();
}

inline QByteArray LireOctets(const QString& chemin)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

// Every entry of a folder, hidden ones included: a leftover temporary file shows here.
inline QStringList Contenu(const QString& dossier)
{
    return QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The default locale is French while this lives.
class LocaleFrancaise {
public:
    LocaleFrancaise() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }
    ~LocaleFrancaise() { QLocale::setDefault(m_avant); }
    LocaleFrancaise(const LocaleFrancaise&) = delete;
    LocaleFrancaise& operator=(const LocaleFrancaise&) = delete;

private:
    QLocale m_avant;
};

// While this lives, no file of this process may grow past `octets`: a write beyond fails (EFBIG), as on
// a full disk. Works for root too, unlike a read-only folder.
class LimiteTailleFichiers {
public:
    explicit LimiteTailleFichiers(rlim_t octets)
    {
        getrlimit(RLIMIT_FSIZE, &m_avant);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = m_avant;
        limite.rlim_cur = octets;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~LimiteTailleFichiers()
    {
        setrlimit(RLIMIT_FSIZE, &m_avant);
        std::signal(SIGXFSZ, m_signal);
    }
    LimiteTailleFichiers(const LimiteTailleFichiers&) = delete;
    LimiteTailleFichiers& operator=(const LimiteTailleFichiers&) = delete;

private:
    rlimit m_avant{};
    void (*m_signal)(int) = nullptr;
};

// Runs f in a child process (so limits and identity changes stay there); gives its exit code.
inline int DansUnEnfant(const std::function<int()>& f)
{
    const pid_t pid = fork();
    if (pid == 0)
        _exit(f());
    int statut = 0;
    waitpid(pid, &statut, 0);
    return WIFEXITED(statut) ? WEXITSTATUS(statut) : 128 + WTERMSIG(statut);
}

// Root writes anywhere: in a child, it becomes nobody, for whom root's files are someone else's. Any
// other user stays who it is. False when the change fails.
inline bool CommePersonneSiRoot()
{
    return geteuid() != 0 || (setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0);
}

}  // namespace pavelin::test
