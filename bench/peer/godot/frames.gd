# The engine's own measure of a frame's processing (its idle pass: every node's process and the tweens), median
# of SAMPLES frames, before and after the workload joins the tree: what remains is the workload's cost. The
# wall clock between frames would count the server's sleep between them. The workload is chosen by the first user argument: "updates" (1,000 nodes whose process
# adds 1 to a counter) or "tweens" (1,000 linear tweens of a position over 600 s, on 1,000 nodes that are
# there in both phases).
extends SceneTree

const COUNT = 1000
const WARMUP = 120
const SAMPLES = 2000

var workload = ""
var phase = 0
var frames = 0
var times = []
var before = 0.0
var moved = []


func _initialize():
	var args = OS.get_cmdline_args()
	workload = args[args.size() - 1]
	if workload == "tweens":
		for i in range(COUNT):
			var node = Spatial.new()
			get_root().add_child(node)
			moved.append(node)


func median():
	times.sort()
	return float(times[times.size() / 2])


func add_workload():
	if workload == "updates":
		var counter = GDScript.new()
		counter.source_code = "extends Node\nvar counter = 0\nfunc _process(_delta):\n\tcounter += 1\n"
		counter.reload()
		for i in range(COUNT):
			var node = Node.new()
			node.set_script(counter)
			get_root().add_child(node)
	else:
		var tween = Tween.new()
		get_root().add_child(tween)
		for i in range(COUNT):
			tween.interpolate_property(moved[i], "translation", Vector3.ZERO, Vector3(i, 1, 2), 600.0,
					Tween.TRANS_LINEAR, Tween.EASE_IN_OUT)
		tween.start()


func _idle(_delta):
	if frames >= WARMUP:
		times.append(Performance.get_monitor(Performance.TIME_PROCESS) * 1e6)
	frames += 1
	if frames < WARMUP + SAMPLES:
		return false
	if phase == 0:
		before = median()
		add_workload()
		phase = 1
		frames = 0
		times = []
		return false
	print("RESULT %s_us %f empty_frame_us %f" % [workload, median() - before, before])
	quit()
	return true
