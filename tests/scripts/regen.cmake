# Her body rebuilt region by region from a planted store, up to the head.
brainlab_script_test(regen_body regen_body.txt 0 --plant regen_store.json
  --expect-file 04_rebuild_center.png --expect-file 12_body_body.png --expect-file dump.json
  --expect-log "\"NowGeneratingRegion\":0,\"Head\":2,\"Body\":0,\"R_Arm\":1,\"L_Arm\":1,\"R_Leg\":0,\"L_Leg\":0"
  --reject-log "E ")
brainlab_script_test(regen_body_tall regen_body.txt 0 --size 600x1300 --plant regen_store.json
  --expect-file 12_body_body.png --reject-log "E ")
