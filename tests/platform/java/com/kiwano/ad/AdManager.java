package com.kiwano.ad;

/** Stands in for the phone's ad class: the first ad is watched, the second declined, the third fails. */
public class AdManager {
    private static int requests = 0;

    public void WatchAd() throws InterruptedException {
        int request = ++requests;
        if (request == 3) throw new IllegalStateException("no ad is loaded");
        Thread other = new Thread(() -> yeguiren.Engine.sendMessage("SDKManager", "WatchAdResult", request == 1 ? "1" : "0"));
        other.start();
        other.join();
    }

    public void VanteloSecretView() {}
}
