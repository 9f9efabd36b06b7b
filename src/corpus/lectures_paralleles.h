#pragma once

// What the readings of a corpus's files on all cores share: an error raised on a reading thread reaches
// the user as it was raised, and the readings running at once hold a bounded number of bytes.

#include <QMutex>
#include <QString>
#include <QWaitCondition>
#include <QtConcurrent/QtConcurrentMap>
#include <exception>
#include <vector>

namespace pavelin {

// Runs `tache` and gives the error it raised (none when it ran to its end), to be thrown again with
// std::rethrow_exception where its result is taken: the thread pool would wrap it in QUnhandledException,
// and the user would be told of an unexpected error instead of its own message.
template <typename Tache>
std::exception_ptr Capturer(Tache&& tache) noexcept
{
    try {
        tache();
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }
}

// QtConcurrent::blockingMap whose errors are thrown here as they were raised: that of the first element, in
// their order, whose task failed, once every task is done, as a reading of one element after the other
// would have met it.
template <typename T, typename Tache>
void SurTousLesCoeurs(std::vector<T>& elements, Tache tache)
{
    std::vector<std::exception_ptr> erreurs(elements.size());
    QtConcurrent::blockingMap(elements, [&](T& element) {
        erreurs[static_cast<std::size_t>(&element - elements.data())] = Capturer([&] { tache(element); });
    });
    for (const std::exception_ptr& erreur : erreurs) {
        if (erreur)
            std::rethrow_exception(erreur);
    }
}

// The storage of the texts that readings running at once read their files into, kept from one file to the
// next (asking the heap for a large block at each file costs more than reading it), and held within a limit
// of bytes, kept storage included: past it, a reading waits for others to end before it takes its own. A
// reading alone always goes, whatever its size: a corpus of large files is then read one file at a time,
// and holds about what a reading of one file after the other holds.
class TamponsDeTexte {
public:
    // The text of a transcription of 32 MiB: an ordinary corpus never comes near it.
    static constexpr qint64 LimiteParDefaut = qint64{64} << 20;

    explicit TamponsDeTexte(qint64 limite = LimiteParDefaut) : m_limite(limite) {}
    TamponsDeTexte(const TamponsDeTexte&) = delete;
    TamponsDeTexte& operator=(const TamponsDeTexte&) = delete;

    // The bytes held now (lent and kept), and the most held at once.
    qint64 Tenus() const;
    qint64 PlusHaut() const;

    // The storage one reading holds: lent for its text, kept for the next reading when given back, let go
    // with this object otherwise.
    class Pret {
    public:
        explicit Pret(TamponsDeTexte& tampons) : m_tampons(tampons) {}
        ~Pret() { m_tampons.Oublier(m_octets); }
        Pret(const Pret&) = delete;
        Pret& operator=(const Pret&) = delete;

        // Storage for `caracteres` characters, in place of any lent before (let go since, with the reading
        // that failed): no reading waits while it holds anything.
        QString Prendre(qint64 caracteres);
        // The storage of a text that is of no more use. When it cannot be kept (short of memory, which is
        // thrown), it is let go, and nothing stays counted for it.
        void Rendre(QString texte);

    private:
        TamponsDeTexte& m_tampons;
        qint64 m_octets = 0;  // held for the storage lent
    };

private:
    // Lends the smallest kept storage that holds `caracteres`; else makes room for a new one, letting kept
    // storage go, or waits for it. Gives the bytes now held for the storage lent.
    qint64 Reserver(qint64 caracteres, QString& tampon);
    void Garder(QString tampon, qint64 octetsPretes);
    void Oublier(qint64 octets);

    const qint64 m_limite;
    mutable QMutex m_verrou;
    QWaitCondition m_rendus;
    std::vector<QString> m_gardes;
    qint64 m_tenus = 0;  // lent and kept
    qint64 m_plusHaut = 0;
};

}  // namespace pavelin
