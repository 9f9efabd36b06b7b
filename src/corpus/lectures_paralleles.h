#pragma once

// What the readings of a corpus's files on all cores share: an error raised on a reading thread reaches
// the user as it was raised.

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

}  // namespace pavelin
