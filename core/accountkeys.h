#pragma once

namespace dravik {

// Keys of the platform settings store that belong to the signed-in account. Only the account
// service reads and writes them; signing out removes all of them.
inline constexpr char kAccountEmailKey[] = "account/email";
inline constexpr char kAccountNameKey[] = "account/name";
inline constexpr char kAccountAvatarKey[] = "account/avatar";
inline constexpr char kAccountAvatarVersionKey[] = "account/avatar_ver";
// Kept so that a refresh token left there by an older build can be found and removed. Nothing
// may write a token here: the settings file is plain text, so a token lives in the secure store
// or nowhere.
inline constexpr char kAccountRefreshFallbackKey[] = "account/refresh_fallback";
// Key of the refresh token in the secure store (not in the settings).
inline constexpr char kAccountRefreshSecureKey[] = "account.refresh";

}  // namespace dravik
