brainlab_script_test(driver_steps driver_steps.txt 0
  --expect-file first.png --expect-file dump.json
  --expect-log "Scene loaded" --reject-log "E ")
brainlab_script_test(driver_steps_tall driver_steps.txt 0 --size 600x1300 --expect-file first.png)
brainlab_script_test(driver_scene_steps driver_scene_steps.txt 0 --expect-file held_talk.png --reject-log "E ")
