# Spanish translations (language 3).

FIELDS = """
Altitud | Altitud barométrica sobre el nivel del mar, calculada con el sensor de presión y el QNH ajustado en el menú del altímetro.
Altitud2 | Segundo altímetro: altitud barométrica con su propia referencia, por ejemplo puesta a cero en el aterrizaje o ajustada a 1013,25 hPa.
Alt.GPS | Altitud sobre el nivel del mar según el GPS. Necesita un fix 3D y es menos estable que la altitud barométrica.
Sobre Despeg | Altura sobre el despegue, medida desde la altitud registrada al comenzar el vuelo.
Nivel Vuelo | Altitud de presión en cientos de pies referida a 1013,25 hPa, como la usa el control aéreo (FL 95 = 9500 ft).
Presión Abs. | Presión estática medida por el sensor, en hectopascales, sin corrección de QNH.
Vario | Velocidad vertical instantánea: ascenso positivo, descenso negativo. Usa la misma amortiguación que el vario acústico.
Vario Medio | Velocidad vertical promediada durante el tiempo de integración del menú del vario; muestra lo que dieron realmente los últimos giros.
Ascenso Máx. | Mayor tasa de ascenso medida desde el despegue.
Descenso Máx | Mayor tasa de descenso medida desde el despegue.
Velocidad | Velocidad respecto al suelo según el GPS, incluido el efecto del viento.
TAS | Velocidad verdadera del aire, de la sonda de velocidad opcional, corregida por altitud y temperatura.
Vel.Media | Velocidad media respecto al suelo desde el despegue.
Vel.Máx. | Mayor velocidad respecto al suelo alcanzada desde el despegue.
Vel.Óptima | Velocidad aerodinámica a volar en la masa de aire actual para el valor MacCready elegido, según la polar del ala.
VMG | Parte de la velocidad respecto al suelo que le acerca a la siguiente baliza.
Vel.Viento | Velocidad del viento estimada por la deriva de la traza GPS al girar. Se actualiza tras cada giro completo.
Dir.Viento | Dirección de la que sopla el viento, en grados verdaderos, estimada al girar.
Rumbo | Rumbo sobre el suelo según el GPS, en grados verdaderos. Como reloj se muestra como rosa de los vientos.
Demora | Dirección hacia la baliza activa, en grados verdaderos.
Giro Medio | Velocidad media de giro en grados por segundo; un valor constante indica un giro regular.
Latitud | Latitud actual según el GPS, en el formato de coordenadas elegido en los ajustes.
Longitud | Longitud actual según el GPS, en el formato de coordenadas elegido en los ajustes.
Ganancia Alt | Altura ganada en la térmica actual, desde la altitud en que empezó a girar.
Ganan./Pérd. | Altura ganada o perdida desde el último cambio entre ascenso y planeo.
"""

TEXTS = """
Ajustes
Atrás
Salir
OK
Cancelar
Sí
No
Activado
Desactivado
Guardar
Vario
Altímetro
Sonido
Volumen
Pantalla
Retroiluminación
Contraste
Unidades
Idioma
Zona horaria
Fecha y hora
¡Batería baja!
Apagando...
¿Apagar?
Libro de vuelos
Vuelos
No hay vuelos grabados
¿Borrar vuelo?
¿Borrar todos los vuelos?
¡Memoria llena!
Despegue detectado
Aterrizaje detectado
Vuelo iniciado
Vuelo terminado
Umbral de ascenso
Umbral de descenso
Alarma de descenso
Amortiguación del vario
Tiempo de integración
Frecuencia de audio
Pitido al subir
Sonido al bajar
QNH
Ajustar altitud
Corrección de altitud
Ajustar a altitud GPS
Métrico
Imperial
Unidad de altitud
Unidad de velocidad
Unidad de velocidad vertical
Unidad de distancia
Unidad de temperatura
Metros
Pies
km/h
mph
nudos
m/s
ft/min
km
mi
mn
Celsius
Fahrenheit
hPa
inHg
Páginas
Página
Página siguiente
Página anterior
Cambio automático de página
"""
