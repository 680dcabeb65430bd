# The main scene end to end: the first opening from an empty store to the talk menu.
brainlab_script_test(main_opening main_opening.txt 0
  --expect-file cover.png --expect-file talk.png --expect-file dump.json
  --expect-log "applicationWillResignActive or onPause" --reject-log "E ")
brainlab_script_test(main_opening_tall main_opening.txt 0 --size 600x1300
  --expect-file talk.png --reject-log "E ")
brainlab_script_test(main_tour main_tour.txt 0
  --expect-file 07_menu.png --expect-file 14_credit.png --expect-file 17_contact.png --reject-log "E ")
brainlab_script_test(main_reset main_reset.txt 0 --expect-file new_loop.png --expect-file dump.json --reject-log "E ")
