/*
 * Looks up a notice's text, fills in its arguments and hands it to the presenter installed on the
 * calling thread. Show must run on the same thread as SetPresenter to reach that presenter.
 */
#include "game/services/feedback/NoticeHelper.h"

#include "platform/core/ThreadServices.h"
#include "platform/localization/Localization.h"

namespace Helper {
namespace {

NoticeHelper::Presenter& Slot() {
    thread_local NoticeHelper::Presenter presenter;
    return presenter;
}

}  // namespace

void NoticeHelper::SetPresenter(Presenter presenter) {
    Slot() = std::move(presenter);
}

bool NoticeHelper::HasPresenter() {
    return static_cast<bool>(Slot());
}

// Translation is asked to leave the placeholders alone, since they are filled here: "{0} of {1}"
// with "2" and "5" gives "2 of 5".
std::string NoticeHelper::Text(std::string_view key, const std::vector<std::string>& args) {
    std::string term(CATEGORY);
    term.append(key);
    std::string text = platform::Localization::GetTranslation(term, false);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        // The search resumes behind the inserted text, so an argument containing its own mark
        // cannot loop forever.
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + args[i].size()))
            text.replace(at, mark.size(), args[i]);
    }
    return text;
}

void NoticeHelper::Show(std::string_view key, const std::vector<std::string>& args) {
    // Copied first: a presenter may replace itself.
    Presenter presenter = Slot();
    if (presenter) presenter(Text(key, args));
}

namespace {
// A reset of the thread's services drops the presenter and whatever it captured.
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Services, "game.NoticeHelper",
                                              [] { Slot() = nullptr; }};
}  // namespace

}  // namespace Helper
