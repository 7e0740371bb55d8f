package com.dyehouse.game;

import android.app.AlarmManager;
import android.app.Notification;
import android.app.NotificationChannel;
import android.app.NotificationManager;
import android.app.PendingIntent;
import android.content.BroadcastReceiver;
import android.content.Context;
import android.content.Intent;
import android.content.SharedPreferences;
import android.os.Build;

import java.util.HashSet;
import java.util.Set;
import java.util.TimeZone;

/**
 * The reminders of the game: the static methods the native notifications code calls through JNI
 * (createChannel, schedule, setReschedule, cancelAll). A scheduled reminder is an exact-enough alarm
 * that posts the notification; what is pending is kept in shared preferences so that cancelAll
 * reaches every alarm and a restart of the phone re-arms those marked to be rescheduled.
 */
public final class Notifications {
    private static final String PREFS = "dyehouse.notifications";
    private static Context sContext;

    private Notifications() {}

    static void init(Context context) {
        sContext = context;
    }

    public static void createChannel(String id, String name, String description) {
        if (sContext == null || Build.VERSION.SDK_INT < 26) return;
        NotificationChannel channel = new NotificationChannel(id, name, NotificationManager.IMPORTANCE_DEFAULT);
        channel.setDescription(description);
        sContext.getSystemService(NotificationManager.class).createNotificationChannel(channel);
    }

    /** deliveryTime: local date-time in seconds since 1970-01-01 00:00 of the local clock. */
    public static int schedule(String title, String body, String channel, String smallIcon, String largeIcon,
                               long deliveryTime, int badge) {
        if (sContext == null) return 0;
        SharedPreferences prefs = sContext.getSharedPreferences(PREFS, Context.MODE_PRIVATE);
        int id = prefs.getInt("next_id", 1);
        long utcMillis = deliveryTime * 1000L - TimeZone.getDefault().getOffset(deliveryTime * 1000L);
        Set<String> ids = new HashSet<>(prefs.getStringSet("ids", new HashSet<>()));
        ids.add(Integer.toString(id));
        prefs.edit()
                .putInt("next_id", id + 1)
                .putStringSet("ids", ids)
                .putString(id + ".title", title)
                .putString(id + ".body", body)
                .putString(id + ".channel", channel)
                .putString(id + ".small", smallIcon)
                .putLong(id + ".at", utcMillis)
                .putInt(id + ".badge", badge)
                .apply();
        arm(sContext, id, utcMillis);
        return id;
    }

    public static void setReschedule(int id, boolean reschedule) {
        if (sContext == null) return;
        sContext.getSharedPreferences(PREFS, Context.MODE_PRIVATE).edit()
                .putBoolean(id + ".reschedule", reschedule).apply();
    }

    public static void cancelAll() {
        if (sContext == null) return;
        SharedPreferences prefs = sContext.getSharedPreferences(PREFS, Context.MODE_PRIVATE);
        AlarmManager alarms = sContext.getSystemService(AlarmManager.class);
        for (String id : prefs.getStringSet("ids", new HashSet<>()))
            alarms.cancel(pending(sContext, Integer.parseInt(id)));
        int next = prefs.getInt("next_id", 1);
        prefs.edit().clear().putInt("next_id", next).apply();
        sContext.getSystemService(NotificationManager.class).cancelAll();
    }

    private static PendingIntent pending(Context context, int id) {
        Intent intent = new Intent(context, Receiver.class).putExtra("id", id);
        return PendingIntent.getBroadcast(context, id, intent,
                PendingIntent.FLAG_UPDATE_CURRENT | PendingIntent.FLAG_IMMUTABLE);
    }

    private static void arm(Context context, int id, long utcMillis) {
        // Inexact: a reminder a day ahead need not wake the phone to the second (and exact alarms need a
        // permission of their own from API 31).
        context.getSystemService(AlarmManager.class).set(AlarmManager.RTC, utcMillis, pending(context, id));
    }

    private static void post(Context context, int id) {
        SharedPreferences prefs = context.getSharedPreferences(PREFS, Context.MODE_PRIVATE);
        if (!prefs.contains(id + ".title")) return;
        int icon = context.getResources().getIdentifier(prefs.getString(id + ".small", ""), "drawable",
                context.getPackageName());
        Intent open = new Intent(context, DyehouseActivity.class).setFlags(Intent.FLAG_ACTIVITY_NEW_TASK);
        Notification.Builder builder = Build.VERSION.SDK_INT >= 26
                ? new Notification.Builder(context, prefs.getString(id + ".channel", "game_channel0"))
                : new Notification.Builder(context);
        builder.setContentTitle(prefs.getString(id + ".title", ""))
                .setContentText(prefs.getString(id + ".body", ""))
                .setSmallIcon(icon != 0 ? icon : context.getApplicationInfo().icon)
                .setAutoCancel(true)
                .setContentIntent(PendingIntent.getActivity(context, 0, open, PendingIntent.FLAG_IMMUTABLE));
        int badge = prefs.getInt(id + ".badge", -1);
        if (badge >= 0) builder.setNumber(badge);
        context.getSystemService(NotificationManager.class).notify(id, builder.build());
    }

    /** Posts a reminder when its alarm goes off. */
    public static final class Receiver extends BroadcastReceiver {
        @Override
        public void onReceive(Context context, Intent intent) {
            post(context, intent.getIntExtra("id", 0));
        }
    }

    /** After a restart: re-arms the reminders marked to be rescheduled, drops the others. */
    public static final class BootReceiver extends BroadcastReceiver {
        @Override
        public void onReceive(Context context, Intent intent) {
            if (!Intent.ACTION_BOOT_COMPLETED.equals(intent.getAction())) return;
            SharedPreferences prefs = context.getSharedPreferences(PREFS, Context.MODE_PRIVATE);
            for (String key : prefs.getStringSet("ids", new HashSet<>())) {
                int id = Integer.parseInt(key);
                if (prefs.getBoolean(id + ".reschedule", false)) arm(context, id, prefs.getLong(id + ".at", 0));
            }
        }
    }
}
