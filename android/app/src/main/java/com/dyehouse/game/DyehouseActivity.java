package com.dyehouse.game;

import android.Manifest;
import android.content.pm.PackageManager;
import android.graphics.Insets;
import android.os.Build;
import android.os.Bundle;
import android.view.View;
import android.view.WindowInsets;

import org.libsdl.app.SDLActivity;

/**
 * The game's activity: SDL's, with the libraries it loads and the few things the native side asks of
 * it (the safe-area insets) and does at start (asking for the notification permission).
 */
public class DyehouseActivity extends SDLActivity {
    private static volatile int[] sInsets;

    @Override
    protected String[] getLibraries() {
        // SDL2 and the C++ runtime as shared libraries, the game (with SDL_mixer, SDL_ttf, ICU and
        // SQLite linked in) as libmain.so, whose SDL_main SDL calls.
        return new String[] {"c++_shared", "SDL2", "main"};
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        if (Build.VERSION.SDK_INT >= 33
                && checkSelfPermission(Manifest.permission.POST_NOTIFICATIONS) != PackageManager.PERMISSION_GRANTED) {
            requestPermissions(new String[] {Manifest.permission.POST_NOTIFICATIONS}, 1);
        }
        Notifications.init(getApplicationContext());
        View content = getWindow().getDecorView();
        if (Build.VERSION.SDK_INT >= 23) {
            content.setOnApplyWindowInsetsListener((view, insets) -> {
                sInsets = readInsets(insets);
                return view.onApplyWindowInsets(insets);
            });
        }
    }

    private static int[] readInsets(WindowInsets insets) {
        if (Build.VERSION.SDK_INT >= 30) {
            Insets i = insets.getInsets(WindowInsets.Type.systemBars() | WindowInsets.Type.displayCutout());
            return new int[] {i.left, i.top, i.right, i.bottom};
        }
        int left = insets.getSystemWindowInsetLeft(), top = insets.getSystemWindowInsetTop();
        int right = insets.getSystemWindowInsetRight(), bottom = insets.getSystemWindowInsetBottom();
        if (Build.VERSION.SDK_INT >= 28 && insets.getDisplayCutout() != null) {
            left = Math.max(left, insets.getDisplayCutout().getSafeInsetLeft());
            top = Math.max(top, insets.getDisplayCutout().getSafeInsetTop());
            right = Math.max(right, insets.getDisplayCutout().getSafeInsetRight());
            bottom = Math.max(bottom, insets.getDisplayCutout().getSafeInsetBottom());
        }
        return new int[] {left, top, right, bottom};
    }

    /** Called from the game's thread: {left, top, right, bottom} in window pixels, or null before the
     *  window has been laid out. */
    public static int[] safeInsets() {
        return sInsets;
    }
}
