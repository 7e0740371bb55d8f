#pragma once
// Where each canvas of the game stands, bottom to top: a canvas draws over those with a lower order, and
// takes presses before them. Canvases of the same order draw in the order they were made.
namespace CanvasOrder {
constexpr int Demo = 0;               // a developer scene's only canvas
constexpr int BannerStrip = 40;       // above the workshop, below the paint marker
constexpr int PaintMarker = 50;       // above the banner strip, below the level screen
constexpr int LevelScreen = 100;      // above the paint marker, below the arrival screens
constexpr int CustomerScreens = 110;  // above the level screen, below the gesture hints
constexpr int Tutorial = 190;         // above the arrival screens, below the shop
constexpr int Shop = 200;             // above the hints, below the VIP screens
constexpr int VipCustomer = 490;      // above the shop, below the end screens
constexpr int EndScreens = 500;       // above the VIP offer, below the album (the selectors demo too)
constexpr int Album = 600;            // above the end screens, below the collections
constexpr int Collections = 610;      // above the album, below the settings
constexpr int Settings = 620;         // above the collections, below the reward screens
constexpr int RewardScreens = 700;    // above the settings, below the popup
constexpr int Popup = 900;            // above every screen, below the toast
constexpr int Toast = 950;            // above the popup, below the input blocker
constexpr int InputBlocker = 980;     // above the toast, below the advert
constexpr int Advert = 1000;          // the advert stand-in, over everything
}  // namespace CanvasOrder
