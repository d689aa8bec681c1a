#pragma once
// Short notices to the player about work outside the match that went wrong (the game server's
// match reports, the score submission), in words of the term tables: "Notice/<key>", with the
// placeholders {0}, {1}, ... filled in. The shell installs the view that shows them over every
// screen (one per thread); without one a notice goes nowhere, and the caller's log line stands.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Helper {

class NoticeHelper {
public:
    static constexpr std::string_view CATEGORY = "Notice/";
    static constexpr std::string_view MATCH_BEGIN_REPORT_FAILED = "MatchBeginReportFailed";
    static constexpr std::string_view MATCH_END_REPORT_FAILED = "MatchEndReportFailed";
    static constexpr std::string_view SUBMIT_RETRYING = "SubmitRetrying";  // {0} attempt, {1} of
    static constexpr std::string_view SUBMIT_FAILED = "SubmitFailed";

    using Presenter = std::function<void(const std::string& text)>;
    static void SetPresenter(Presenter presenter);
    static bool HasPresenter();

    // The notice's text in the current language.
    static std::string Text(std::string_view key, const std::vector<std::string>& args = {});
    static void Show(std::string_view key, const std::vector<std::string>& args = {});
};

}  // namespace Helper
