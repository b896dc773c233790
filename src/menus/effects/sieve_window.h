#pragma once

/// Edits the pattern of the sieve. OK also switches it on; a brush that was made from it outlasts a Cancel.
void Open_sieve_menu();
