# The collect scene end to end: the first visit's whole tutorial from an empty
# store, a normal visit with the boss and the way back to her greeting, and a
# broken door.
brainlab_script_test(collect_tutrial collect_tutrial.txt 0
  --expect-file 05_intruder_eaten.png --expect-file 06_second_opening.png
  --expect-log "Tutrial step 21" --expect-log "Tutrial step 51" --reject-log "E ")
brainlab_script_test(collect_visit collect_visit.txt 0 --plant collect_visit_store.json
  --expect-file 03_boss.png --expect-file 08_greeting.png
  --expect-log "Boss Destroyed." --expect-log "Digested Destroyed_10" --expect-log "\"ListPresent\":[0]"
  --reject-log "E ")
brainlab_script_test(collect_visit_tall collect_visit.txt 0 --size 600x1300 --plant collect_visit_store.json
  --expect-file 08_greeting.png --reject-log "E ")
brainlab_script_test(collect_door collect_door.txt 0 --plant collect_door_store.json
  --expect-file 03_door_broken_talk.png --expect-log "Door Destroyed." --expect-log "\"DoorLife\":0,"
  --reject-log "E ")
brainlab_script_test(collect_gun collect_gun.txt 0 --plant collect_gun_store.json
  --expect-file 01_gun.png --expect-log "GunPower = 149" --expect-log "Down" --reject-log "E ")
