# Rewarded ads and the consent form, end to end with the stand-in services.
brainlab_script_test(ads_love_watched ads_love_watched.txt 0 --seed 2
  --expect-file consent_agreed.png --expect-file ad.png --expect-file ad_done.png
  --expect-log "Consent answered: Agreed" --expect-log "Video completed - Offer a reward to the player"
  --expect-text dump.json "\"Love\":400" --reject-log "E ")
brainlab_script_test(ads_closed_early ads_closed_early.txt 0 --seed 2
  --expect-log "Rewarded ad closed." --reject-log "Rewarded action invoked." --expect-text dump.json "\"Love\":0")
brainlab_script_test(ads_declined ads_declined.txt 0 --expect-file consent.png --expect-file menu.png
  --expect-log "Consent answered: Declined" --reject-log "Requesting Rewarded ad." --reject-log "E ")
