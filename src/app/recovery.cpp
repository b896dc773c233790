#include "app/recovery.h"

#include "core/error.h"
#include "core/picture/pictures.h"
#include "core/scoped.h"
#include "core/text.h"
#include "files/safety_backups.h"
#include "screen/cursor.h"
#include "screen/menu/bars.h"
#include "screen/view.h"
#include "screen/window/message_boxes.h"

#include <string>

namespace {

bool Swap_pictures()
{
    if (!Swap_main_and_spare()) return false;
    Swap_views();
    return true;
}

void Do_not_flash() {}

/// Only the main picture can be loaded into, so the spare one takes its place for a while.
/// It stays there if it is the only one with work to show.
Replayed_backups Replay_both_pictures()
{
    Replayed_backups spare_picture;
    if (!List_safety_backups(Spare_safety_backup_prefix).empty() && Swap_pictures()) {
        spare_picture = Replay_backup_list();
        if (!Swap_pictures()) return spare_picture;
    }
    const Replayed_backups main_picture = Replay_backup_list();
    if (main_picture.pages == 0 && spare_picture.pages > 0) Swap_pictures();
    return {spare_picture.pages + main_picture.pages, spare_picture.damaged + main_picture.damaged};
}

Replayed_backups Restore_pictures()
{
    const Cursor_lifted lifted;
    // The message that follows tells of the damaged backups, which would hold up the start with a flash each.
    const Scoped_value no_flash(Error_flash_hook, Do_not_flash);
    const Replayed_backups replayed = Replay_both_pictures();
    // A damaged backup has been on show for a moment, in its own palette, even when it was left out.
    if (replayed.pages > 0 || replayed.damaged > 0) {
        Follow_view_change();
        Redraw_in_main_palette();
    }
    return replayed;
}

std::string Damage_note(int damaged)
{
    return damaged == 1 ? "1 damaged backup was left out." : Format("%d damaged backups were left out.", damaged);
}

}  // namespace

Recovery Recover_previous_session()
{
    if (!Start_safety_backups()) {
        Show_text_message("Warning", "Safety backups (every minute) are\ndisabled because Quoril is running\n"
                                     "from a read-only device, or other\ninstances are running.");
        return Recovery::Backups_are_off;
    }
    const Replayed_backups replayed = Restore_pictures();
    if (replayed.pages == 0) {
        if (replayed.damaged > 0) {
            Show_text_message("Warning", "Quoril has found backups of the\nlast session, but could not\n"
                                         "recover them: they are damaged.");
        }
        return Recovery::Nothing_to_recover;
    }

    std::string text = "Quoril has recovered images from\nlast session, before a crash or\n"
                       "shutdown. Browse the history using\nthe Undo/Redo button, and when\n"
                       "you find a state that you want to\nsave, use the 'Save as' button to\n"
                       "save the image.\nSome backups can be present in\nthe spare page too.\n";
    if (replayed.damaged > 0) text += "\n" + Damage_note(replayed.damaged);
    Show_text_message("Images recovered", text);
    return Recovery::Pictures_recovered;
}
