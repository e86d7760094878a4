#pragma once

#include <QRegularExpression>
#include <QStringList>

#include <functional>
#include <set>
#include <stop_token>

namespace vendrel::ui {

/// One walk through a folder for the files of a name pattern. It touches no widget.
class FileSearch {
public:
    /// One more match than this is reported; the next one stops the search.
    static constexpr int maximumToSearch = 1000;

    struct Request {
        QString folder;
        QString namePattern;      ///< "*" stands for any text; ASCII letters match in either case.
        QStringList extensions{}; ///< None accepts all.
        bool subFolders = true;
    };

    struct Outcome {
        int countResults = 0;
        bool isStopped = false;
    };

    using PathListener = std::function<void(const QString& path)>;

    FileSearch(const Request& request, PathListener folderEntered, PathListener fileFound);

    /// Depth first, in the order of the file system. A folder is searched once, by whatever links it is
    /// reached; one that cannot be listed is skipped.
    Outcome run(const std::stop_token& stop);

    // Regular expressions.
    [[nodiscard]] static QString getPatternToSearch(const QString& text);
    [[nodiscard]] static QString getPatternExtToSearch(const QStringList& extensions);
    [[nodiscard]] static QString toIgnoreCasePattern(const QString& pattern);

private:
    void doSearch(const QString& folder, const std::stop_token& stop);
    [[nodiscard]] bool isFirstVisit(const QString& folder);
    [[nodiscard]] bool qualifies(const QString& name) const;

    Request m_request;
    PathListener m_folderEntered;
    PathListener m_fileFound;
    QRegularExpression m_name;
    QRegularExpression m_extension;
    std::set<std::pair<quint64, quint64>> m_visited; ///< By device and inode.
    Outcome m_outcome;
};

} // namespace vendrel::ui
