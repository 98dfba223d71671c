# 120 nearest-hit rays against a concave UV sphere and 30 small spheres, one in three on a masked-out layer.
extends SceneTree

const RAYS = 120
const SPHERES = 30
const BATCHES = 2000
const GOLDEN_ANGLE = 2.39996323

var frames = 0


func fibonacci(i, n, radius):
	var y = 1.0 - 2.0 * (i + 0.5) / n
	var r = sqrt(1.0 - y * y)
	var a = i * GOLDEN_ANGLE
	return Vector3(cos(a) * r, y, sin(a) * r) * radius


func uv_sphere_faces(radius, segments, rings):
	var points = []
	for ring in range(rings + 1):
		var polar = PI * ring / rings
		for segment in range(segments + 1):
			var azimuth = 2.0 * PI * segment / segments
			points.append(Vector3(radius * sin(polar) * cos(azimuth), radius * cos(polar),
					radius * sin(polar) * sin(azimuth)))
	var faces = PoolVector3Array()
	var stride = segments + 1
	for ring in range(rings):
		for segment in range(segments):
			var i = ring * stride + segment
			for k in [i, i + stride, i + 1, i + 1, i + stride, i + stride + 1]:
				faces.append(points[k])
	return faces


func add_body(shape, position, layer):
	var body = StaticBody.new()
	var holder = CollisionShape.new()
	holder.shape = shape
	body.add_child(holder)
	body.translation = position
	body.collision_layer = layer
	get_root().add_child(body)


func _initialize():
	var concave = ConcavePolygonShape.new()
	concave.set_faces(uv_sphere_faces(1.5, 16, 10))
	add_body(concave, Vector3.ZERO, 1)
	for i in range(SPHERES):
		var sphere = SphereShape.new()
		sphere.radius = 0.3
		add_body(sphere, fibonacci(i, SPHERES, 2.2), 2 if i % 3 == 2 else 1)


func _iteration(_delta):
	frames += 1
	if frames < 3:
		return false
	var space = get_root().get_world().direct_space_state
	var origins = []
	for i in range(RAYS):
		origins.append(fibonacci(i, RAYS, 3.0))
	var times = []
	var hits = 0
	for batch in range(BATCHES):
		var begin = OS.get_ticks_usec()
		for origin in origins:
			if not space.intersect_ray(origin, Vector3.ZERO, [], 1).empty():
				hits += 1
		times.append(OS.get_ticks_usec() - begin)
	times.sort()
	print("RESULT rays_us %f hits_per_batch %f" % [times[times.size() / 2], float(hits) / BATCHES])
	quit()
	return true
